#pragma once
// A thrown thing of a throwing unit or hero: it strikes the first enemy its
// trigger touches in a flight, through its owner's contact handler, and is
// otherwise flown and taken back by its owner. Never made or destroyed at
// run time: each lives as a child of its owner's template.
#include <functional>
#include <memory>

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

class ProjectTileBase : public Quarn::Util::BehaviourBase {
public:
    using TriggerEvent = std::function<void(IHitable*, ProjectTileBase*)>;

    static void RegisterFields(Engine::ComponentRegistration<ProjectTileBase>& r);

    void Init(Vexil::Mendro::ECampTeam team, TriggerEvent triggerEvent);
    // The team compared at contact: the owner's of its current spawn.
    void SetTeam(Vexil::Mendro::ECampTeam team) { _team = team; }
    Vexil::Mendro::ECampTeam ProjectTeam() const { return _team; }
    void SetTrigger(bool isTrigger) { IsTrigger = isTrigger; }
    // A palette colour other than the last one picked; nothing shows it.
    void ChangeColor();
    Engine::Color GetProjectTileColor() const { return _previousColor.ToColor(); }

    void OnTriggerEnter2D(Engine::Collider2D* other) override;

    Engine::Transform* TF_Projectile = nullptr;
    // Set once the projectile struck on contact in this flight.
    bool IsTrigger = false;

private:
    Quarn::Util::Color32 _previousColor;
    Vexil::Mendro::ECampTeam _team = Vexil::Mendro::ECampTeam::Human;
    TriggerEvent _triggerEvent;
};

// Where a tint of a projectile's material would go; nothing uses it.
class ChangeProjectTileColor : public Quarn::Util::BehaviourBase {
public:
    static constexpr const char* GREY_COLOR_PROPERTY = "_GreyscaleTintColor";

    void Init(std::shared_ptr<Engine::Color> material) { _material = std::move(material); }
    void ChangeColor(Engine::Color color) {
        if (_material)
            *_material = color;
    }

private:
    std::shared_ptr<Engine::Color> _material;
};

}  // namespace Quarn::Units
