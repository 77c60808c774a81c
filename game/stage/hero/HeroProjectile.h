#pragma once
// One of a throwing hero's own projectiles: a trigger that strikes the first
// enemy it touches on its way, once per flight. The hero keeps a fixed set of
// them and takes each back at the end of its flight.
#include <functional>

#include "engine/scene/ComponentRegistry.h"
#include "framework/data/TableEnums.h"
#include "presentation/util/BehaviourBase.h"
#include "presentation/util/Color32.h"

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Quarn::Units {
class IHitable;
}

namespace Quarn::Stage {

class HeroProjectile : public Quarn::Util::BehaviourBase {
public:
    using TriggerEvent = std::function<void(Quarn::Units::IHitable*, HeroProjectile*)>;

    static void RegisterFields(Engine::ComponentRegistration<HeroProjectile>& r);

    // The owner's team and contact handler; the strike flag cleared.
    void Init(Vexil::Mendro::ECampTeam team, TriggerEvent triggerEvent);
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    // Set once the projectile struck on contact during its flight.
    bool IsTrigger() const { return _isTrigger; }
    // A colour that differs from the last one; nothing shows it.
    void ChangeColor();
    Quarn::Util::Color32 PreviousColor() const { return _previousColor; }
    Engine::Transform* TF_Projectile() const;

    void OnTriggerEnter2D(Engine::Collider2D* other) override;

private:
    Quarn::Util::Color32 _previousColor{0, 0, 0, 0};
    Vexil::Mendro::ECampTeam _team = Vexil::Mendro::ECampTeam::Human;
    TriggerEvent _triggerEvent;
    bool _isTrigger = false;
};

}  // namespace Quarn::Stage
