#pragma once
// A thrown thing that becomes, where it lands, an area hurting the enemies
// standing in it: each takes the damage on coming inside and again every
// hit delay while it stays, alive, in the same life. The area's waits and
// damage loops run on the area itself, so they all end with it.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "framework/data/TableEnums.h"
#include "game/units/FighterRef.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class BoxCollider2D;
class Collider2D;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Quarn::Units {

class IBattleable;
class IHitable;

class GroundProjectile : public Quarn::Util::BehaviourBase {
public:
    static void RegisterFields(Engine::ComponentRegistration<GroundProjectile>& r);

    void Init(IBattleable* owner, Vexil::Mendro::ECampTeam team, Engine::Vector2 size);
    void SetTeam(Vexil::Mendro::ECampTeam team) { _team = team; }
    // Opens the area for `activeTime` seconds; then `onDespawn` and HideGround.
    void ActiveGround(Engine::ParticleSystem* particle, float activeTime, int32_t hitDamage,
                      float hitDelay, std::function<void(GroundProjectile*)> onDespawn);
    void HideGround();

    bool IsAreaActive() const;
    // The units taking damage now (gone ones left out).
    size_t HitUnitCount() const;
    Engine::BoxCollider2D* GroundCollider() const { return _groundCollider.Get(); }

    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;

    Engine::Transform* TF_Projectile = nullptr;

private:
    struct HitUnit {
        FighterRef<IHitable> unit;
        bool looping = false;
    };

    HitUnit* Find(IHitable* hitable);
    bool Contains(IHitable* hitable) const;
    void Remove(IHitable* hitable);
    bool Inside(Engine::Vector3 position) const;
    void StartLoop(IHitable* hitable);
    Engine::Routine WaitInside(IHitable* hitable);
    Engine::Routine WaitOutside(IHitable* hitable);
    Engine::Routine DamageLoop(IHitable* hitable);
    Engine::Routine EndAfter(float activeTime, std::function<void(GroundProjectile*)> onDespawn);
    IBattleable* Owner() const;

    Engine::Ref<Engine::GameObject> _groundObject;
    Engine::Ref<Engine::BoxCollider2D> _groundCollider;
    bool _isStopVFX = false;
    IBattleable* _owner = nullptr;
    Engine::Ref<Engine::Component> _ownerObject;
    Vexil::Mendro::ECampTeam _team = Vexil::Mendro::ECampTeam::Human;
    std::vector<HitUnit> _hitUnits;
    int32_t _hitDamage = 0;
    float _hitDelay = 0.0f;
    Engine::Ref<Engine::ParticleSystem> _particle;
};

}  // namespace Quarn::Units
