// What a unit's abilities do when they act: the handlers their events are
// connected to, run on the carrier against its current target.
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/units/IMoveable.h"
#include "game/units/UnitAnimations.h"
#include "game/units/UnitBase.h"
#include "game/units/UnitModel.h"
#include "game/units/ability/AbilityHelper.h"
#include "game/units/attack/StrikeQuery.h"
#include "presentation/vfx/VFXManager.h"

namespace Quarn::Units {

// Sorts one ability into lists of at most one entry by the interfaces it implements, then hands
// each list its handlers. An ability with two of these interfaces lands in two lists. The lambdas
// hold a bare this, so they are good for as long as the unit lives.
void UnitBase::ConnectAbility(const std::shared_ptr<UnitAbility>& ability) {
    std::vector<std::shared_ptr<ISpawnAbility>> spawn;
    std::vector<std::shared_ptr<IAttackAbility>> attack;
    std::vector<std::shared_ptr<IAttackAfterAbility>> after;
    if (auto s = std::dynamic_pointer_cast<ISpawnAbility>(ability))
        spawn.push_back(s);
    if (auto a = std::dynamic_pointer_cast<IAttackAbility>(ability))
        attack.push_back(a);
    if (auto f = std::dynamic_pointer_cast<IAttackAfterAbility>(ability))
        after.push_back(f);
    AbilityHelper::InitSpawnEvents(spawn, [this] { Hide(); });
    AbilityHelper::InitAttackEvents(
        attack, [this](Charging* a) { KnockBack(a); },
        [this](Quarn::Units::SlowDeBuff* a) { SlowDeBuff(a); },
        [this](Quarn::Units::HeadShot* a) { HeadShot(a); },
        [this](Quarn::Units::AreaAttack* a) { AreaAttack(a); });
    AbilityHelper::InitAfterAttackEvents(
        after, [this](Quarn::Units::DoubleAttack* a) { DoubleAttack(a); });
}

void UnitBase::Hide() {
    if (UnitModel* model = _model.Get())
        model->HideModel();
    if (Engine::BoxCollider2D* collider = _collider.Get())
        collider->SetEnabled(false);
}

namespace {

IBattleable* TargetOf(const UnitBase& unit) {
    IHitable* target = unit.TargetUnit();
    return target != nullptr ? target->Battleable() : nullptr;
}

}  // namespace

// Pushes the target away from the carrier with a force of move speed × Force: speed 2 and Force 3
// give 6. A target that is not IMoveable is left alone.
void UnitBase::KnockBack(Charging* chargeAbility) {
    IBattleable* target = TargetOf(*this);
    auto* moveable = dynamic_cast<IMoveable*>(target);
    if (moveable == nullptr || chargeAbility == nullptr || !_status)
        return;
    Engine::Transform* area = target->HitArea();
    if (area == nullptr)
        return;
    Engine::Vector3 d = area->Position() - GetTransform()->Position();
    // Two fighters on almost the same spot have no usable direction, and normalising would divide
    // by a length near zero.
    Engine::Vector3 direction = d.Magnitude() > 1e-5f ? d.Normalized() : Engine::Vector3();
    moveable->KnockBack(direction, _status->MoveSpeed() * chargeAbility->Force);
}

// A dynamic_cast of null yields null, so a missing target and one that cannot be slowed end in the
// same check.
void UnitBase::SlowDeBuff(Quarn::Units::SlowDeBuff* slowAbility) {
    auto* buffable = dynamic_cast<IBuffable*>(TargetOf(*this));
    if (buffable != nullptr && slowAbility != nullptr)
        buffable->Slow(slowAbility->SlowPercent, slowAbility->SlowTime);
}

// Deals the target's whole current health as damage, except to a Nexus. It goes through the
// ordinary Hit, so a unit whose hit ability avoids the blow still survives.
void UnitBase::HeadShot(Quarn::Units::HeadShot*) {
    IHitable* target = TargetUnit();
    IBattleable* victim = TargetOf(*this);
    if (victim == nullptr || victim->BattleableType() == EBattleableType::Nexus)
        return;
    int32_t damage = target->Health();
    if (Engine::Transform* area = victim->HitArea()) {
        Engine::Vector3 at = area->Position();
        // The position is captured by value, and a failing effect is logged without stopping the
        // blow below.
        Guarded("the head-shot effect", [at] {
            Quarn::FX::VFXManager::Instance().ShowVFX(Vexil::Mendro::EVFX::Instant_Death, at, true);
        });
    }
    target->Hit(dynamic_cast<IBattleable*>(this), damage, false);
}

// Hits enemies around the victim's root rather than around the carrier.
void UnitBase::AreaAttack(Quarn::Units::AreaAttack* areaAttack) {
    IBattleable* victim = TargetOf(*this);
    Engine::Transform* root = victim != nullptr ? victim->TF_Transform() : nullptr;
    if (root == nullptr || areaAttack == nullptr || !_status)
        return;
    auto* self = dynamic_cast<IBattleable*>(this);
    Engine::Vector3 c = root->Position();
    Engine::Vector2 centre(c.x, c.y);
    float radius = areaAttack->AreaRadius;
    // AreaDamagePercent is used as a plain factor: 0.5 with an attack damage of 30 gives 15.
    int32_t damage = Engine::Mathf::RoundToInt(areaAttack->AreaDamagePercent *
                                               static_cast<float>(_status->AttackDamage()));
    for (const Enemy& enemy : EnemiesInCircle(centre, radius, self, victim)) {
        Engine::Transform* at = enemy.battleable->TF_Transform();
        if (at == nullptr || enemy.hitable == nullptr)
            continue;
        Engine::Vector3 p = at->Position();
        // The reach is measured from root to root, so an enemy the query returned is still spared
        // when its root lies outside the radius.
        if (Engine::Vector2::Distance(centre, Engine::Vector2(p.x, p.y)) <= radius)
            enemy.hitable->Hit(self, damage, false);
    }
}

// Starts the animation now and strikes later, once the clip has played past _attackSink. Damage
// and target are read at that moment, and Attack rolls anew for a critical. Release stops all
// coroutines, so a despawn drops the pending blow.
void UnitBase::DoubleAttack(Quarn::Units::DoubleAttack*) {
    SetAnimation_Trigger(UnitAnimations::ANIM_DOUBLE_ATTACK);
    if (!GetGameObject()->ActiveInHierarchy() || !_status)
        return;
    CheckEndModelAnimation(UnitAnimations::ANIM_DOUBLE_ATTACK_NAME, _attackSink,
                           [this] { Attack(_status->AttackDamage()); });
}

}  // namespace Quarn::Units
