#pragma once
// A unit that keeps a damage sweep going over its attack box for a stay
// time: a flame thrower. It has a Battle state of its own
// (AreaDotAttackState), turns weapon and box toward its target when
// _isLootAtWeapon is set, and plays its looping attack effect while the
// sweep runs.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "game/units/StandardUnit.h"

namespace Engine {
class BoxCollider2D;
class ParticleSystem;
}  // namespace Engine

namespace Quarn::Units {

class GizmoRenderer;
class MultiAttackParameter;

class AreaDotUnit : public StandardUnit {
public:
    static constexpr float TURN_TIME = 0.15f;

    static void RegisterFields(Engine::ComponentRegistration<AreaDotUnit>& r);

    // A new target in range, turned to: true. None: false.
    bool SearchNextTarget();
    void EndAttack();

    Engine::BoxCollider2D* AttackCollider() const { return _attackCollider.Get(); }
    Engine::ParticleSystem* ProjectTileVFX() const { return _projectTileVFX.Get(); }
    MultiAttackParameter* MultiAttackParam() const { return _multiAttackParam; }
    float AttackDuration() const { return _attackDuration; }

protected:
    void OnInit() override;
    void OnAttack(int32_t damage, bool isCritical) override;
    void _Spawn() override;
    void _Despawn() override;

private:
    void LookAt(const IBattleable& target);
    void TurnTo(Engine::Quaternion rotation);
    void ReturnEffect();

    MultiAttackParameter* _multiAttackParam = nullptr;
    Vexil::Mendro::EVFX _projectTileVFXType = Vexil::Mendro::EVFX::None;
    Engine::Ref<Engine::BoxCollider2D> _attackCollider;
    Engine::Ref<Quarn::Units::GizmoRenderer> _gizmoRenderer;
    Engine::Ref<Engine::Transform> _vfxTF;
    bool _isLootAtWeapon = false;
    float _attackDuration = 0.5f;
    float _colliderExpireTime = 0.5f;
    Engine::Ref<Engine::ParticleSystem> _projectTileVFX;
};

}  // namespace Quarn::Units
