/*
 * Runs a sustained attack: OnAttack turns toward the target, raises the stay animation, starts the
 * multi-hit attack and plays the effect, and EndAttack takes all of that back. The effect is
 * borrowed for one life, asked for in _Spawn and returned in _Despawn. _multiAttackParam points at
 * the parameter the attack works with, so that EndAttack and _Despawn can cancel a sweep from
 * outside it.
 */
#include "game/units/kinds/AreaDotUnit.h"

#include <cmath>
#include <memory>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/units/UnitAnimations.h"
#include "game/units/UnitFields.h"
#include "game/units/UnitModel.h"
#include "game/units/attack/AimPoint.h"
#include "game/units/attack/AttackParameter.h"
#include "game/units/attack/MultiHitAttack.h"
#include "game/units/fsm/AreaDotAttackState.h"
#include "presentation/tween/DoTween.h"
#include "presentation/vfx/VFXManager.h"

namespace Quarn::Units {

using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;

ZEMBRANT_REGISTER_COMPONENT(AreaDotUnit, "AreaDotUnit", AreaDotUnit::RegisterFields(r));

void AreaDotUnit::RegisterFields(Engine::ComponentRegistration<AreaDotUnit>& r) {
    RegisterStandardFields(r);
    r.Field("_gizmoRenderer", &AreaDotUnit::_gizmoRenderer);
    r.Field("_projectTileVFXType", &AreaDotUnit::_projectTileVFXType);
    r.Field("_attackCollider", &AreaDotUnit::_attackCollider);
    r.Field("_vfxTF", &AreaDotUnit::_vfxTF);
    r.Field("_isLootAtWeapon", &AreaDotUnit::_isLootAtWeapon);
    r.Field("_attackDuration", &AreaDotUnit::_attackDuration);
    r.Field("_colliderExpireTime", &AreaDotUnit::_colliderExpireTime);
}

void AreaDotUnit::OnInit() {
    CreateStatus();
    SetBattleableType(EBattleableType::Melee);
    AddStandardStates(
        std::make_unique<Quarn::FSM::AI::AreaDotAttackState>(this, &_agent, _attackSink));
    auto parameter = std::make_unique<MultiAttackParameter>(
        Status(), UnitEvents.AttackVFXEventHandlerHandler(), Status()->AttackType(),
        _gizmoRenderer.Get(), _attackCollider.Get(), _attackDuration, _colliderExpireTime);
    // The plain pointer is taken before the move, which leaves the local one null. It owns nothing
    // and is good only as long as the parameter given to SetAttack lives.
    _multiAttackParam = parameter.get();
    SetAttack(std::make_unique<MultiHitAttack>(), std::move(parameter));
}

void AreaDotUnit::OnAttack(int32_t damage, bool isCritical) {
    IHitable* target = TargetUnit();
    if (target == nullptr)
        return;
    // The attack may end this life, so the spawn id is noted first; if it no longer matches
    // afterwards, effect, abilities and sound are skipped rather than played for a unit that is
    // gone or spawned anew.
    uint32_t life = CurrentSpawnId();
    if (_isLootAtWeapon && target->Battleable() != nullptr)
        LookAt(*target->Battleable());
    SetAnimation_Boolean(UnitAnimations::ANIM_ATTACK_STAY, true);
    Attackable()->ExecuteAttack(this, target, AttackParam(), damage, isCritical);
    if (!IsLife(life))
        return;
    // Null when no effect type is set or the request in _Spawn gave none; the attack then runs
    // without it.
    if (Engine::ParticleSystem* effect = _projectTileVFX.Get())
        effect->Play();
    AttackAbility();
    Guarded("the attack sound", [this] { UnitEvents.InvokeSFXEvent(AttackSFX()); });
}

void AreaDotUnit::LookAt(const IBattleable& target) {
    Engine::Transform* root = target.TF_Transform();
    if (root == nullptr)
        return;
    Engine::Vector3 d = root->Position() - GetTransform()->Position();
    Engine::Vector2 direction = Engine::Vector2(d.x, d.y).Normalized();
    // Zero degrees points along +x: a target straight above gives the direction (0, 1) and an
    // angle of 90.
    float angle = std::atan2(direction.y, direction.x) * Engine::Mathf::Rad2Deg;
    TurnTo(Engine::Quaternion::Euler(0.0f, 0.0f, angle));
}

void AreaDotUnit::TurnTo(Engine::Quaternion rotation) {
    Engine::Transform* weapon = Model() != nullptr ? Model()->TF_Weapon() : nullptr;
    Engine::BoxCollider2D* box = _attackCollider.Get();
    // Weapon and box get the same rotation, so the area that deals damage stays in line with what
    // the player sees. Either may be missing, and the other still turns. The tweens are not
    // awaited.
    for (Engine::Transform* tf : {weapon, box != nullptr ? box->GetTransform() : nullptr}) {
        if (tf != nullptr)
            DoTween::DORotateAsync(tf, tf->Rotation(), rotation, TURN_TIME, ETweenCurveType::Linear)
                .Forget();
    }
}

bool AreaDotUnit::SearchNextTarget() {
    SearchTarget(true);
    IHitable* target = TargetUnit();
    if (target == nullptr || target->Battleable() == nullptr)
        return false;
    // The search may settle on a target that is out of range. It then stays the unit's target, but
    // the answer is false and nothing turns.
    if (AimDistance(GetTransform()->Position(), AttackType(), *target->Battleable()) >
        Status()->AttackRange())
        return false;
    if (_isLootAtWeapon)
        LookAt(*target->Battleable());
    return true;
}

void AreaDotUnit::EndAttack() {
    // Identity is the rest pose along +x, the one the box is laid out for in _Spawn.
    TurnTo(Engine::Quaternion::Identity());
    SetAnimation_Boolean(UnitAnimations::ANIM_ATTACK_STAY, false);
    if (_multiAttackParam != nullptr)
        _multiAttackParam->CancelAttack();
    if (Engine::ParticleSystem* effect = _projectTileVFX.Get())
        effect->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

// The effect is asked for unplayed and kept, as a child of the effect
// point, for as long as the unit is on the field.
void AreaDotUnit::_Spawn() {
    // Asked for only when none is held, so a second call cannot borrow another copy. Without an
    // effect point the unit's own transform carries it.
    if (_projectTileVFXType != Vexil::Mendro::EVFX::None && _projectTileVFX.Get() == nullptr) {
        Engine::Transform* at = _vfxTF.Get() != nullptr ? _vfxTF.Get() : GetTransform();
        Engine::ParticleSystem* effect = nullptr;
        Guarded("the attack effect", [&] {
            effect = UnitEvents.OnVFXEvent.Invoke(_projectTileVFXType, at->Position(), false);
        });
        _projectTileVFX = Engine::Ref<Engine::ParticleSystem>(effect);
        if (effect != nullptr)
            effect->GetTransform()->SetParent(at, true);
    }
    if (Engine::BoxCollider2D* box = _attackCollider.Get()) {
        float range = Status()->AttackRange();
        // The box starts at its pivot and reaches as far as the attack range: a range of 4 gives a
        // width of 4 and an offset of 2, covering x from 0 to 4. Its height is kept.
        box->size = Engine::Vector2(range, box->size.y);
        box->offset = Engine::Vector2(range * 0.5f, 0.0f);
    }
}

void AreaDotUnit::_Despawn() {
    ReturnEffect();
    // A unit can leave the field mid-sweep without passing through EndAttack, so the sweep is
    // cancelled here too.
    if (_multiAttackParam != nullptr)
        _multiAttackParam->CancelAttack();
}

// Given back to its pool, not just stopped: each life asks for a copy, and
// one kept by a unit in its pool would be lost to the pool for good.
void AreaDotUnit::ReturnEffect() {
    Engine::ParticleSystem* effect = _projectTileVFX.Get();
    // Emptied before the return, so a repeated call has nothing to give back and the next _Spawn
    // sees that it must ask for a new effect.
    _projectTileVFX.Reset();
    if (effect == nullptr)
        return;
    effect->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    Guarded("the attack effect's return", [this, effect] {
        Quarn::FX::VFXManager::Instance().StopVFX(_projectTileVFXType, effect);
    });
}

}  // namespace Quarn::Units
