#pragma once
// The game's passive abilities, one class per ability row kind. Attack
// abilities raise OnAttack when they act and the carrier's effect handler
// does the work (AbilityHelper connects them); Shield only answers whether
// a blow is avoided.
#include <array>

#include "game/units/ability/IAbility.h"

namespace Quarn::Units {

// True with chance p, by the weighted pick of [1 − p, p].
bool RollChance(float p);

class AttackAbilityBase : public UnitAbility, public IAttackAbility {
public:
    void Init() override {}
    void Release() override { OnAttack.Clear(); }
};

// Shield: blocks a blow of a Projectile attacker with chance value[0].
class ProjectTileAvoid : public UnitAbility, public IHitAbility {
public:
    explicit ProjectTileAvoid(float blockProb) : _weights{1.0f - blockProb, blockProb} {}
    void Apply(IBattleable*) override {}
    void Release() override {}
    bool IsAvoid(IBattleable* target) override;

private:
    std::array<float, 2> _weights;
};

// Knockback: pushes the target away with the carrier's move speed × Force.
class Charging : public AttackAbilityBase {
public:
    Charging(float chargeAttackDamagePercent, float chargeKnockBackDistance)
        : ChargeAttackDamagePercent(chargeAttackDamagePercent), Force(chargeKnockBackDistance) {}
    void Apply() override { OnAttack.Invoke(); }

    // Kept from the row; nothing reads it.
    float ChargeAttackDamagePercent;
    float Force;
};

// Sneak: the carrier is see-through and unnoticed from its spawn on.
class Hide : public UnitAbility, public ISpawnAbility {
public:
    Engine::Event<void()> OnHide;
    void Apply() override { OnHide.Invoke(); }
};

class SlowDeBuff : public AttackAbilityBase {
public:
    SlowDeBuff(float slowPercent, float slowTime) : SlowPercent(slowPercent), SlowTime(slowTime) {}
    void Apply() override { OnAttack.Invoke(); }

    // The target's speed factor while slowed.
    float SlowPercent;
    float SlowTime;
};

// AreaDamage: a share of the carrier's damage to the enemies around the
// target.
class AreaAttack : public AttackAbilityBase {
public:
    AreaAttack(float areaRadius, float areaDamagePercent)
        : AreaRadius(areaRadius), AreaDamagePercent(areaDamagePercent) {}
    void Apply() override { OnAttack.Invoke(); }

    float AreaRadius;
    float AreaDamagePercent;
};

class HeadShot : public AttackAbilityBase {
public:
    explicit HeadShot(float headShotPercent) : _headShotPercent(headShotPercent) {}
    void Apply() override {
        if (RollChance(_headShotPercent))
            OnAttack.Invoke();
    }

private:
    float _headShotPercent;
};

// DoubleAttack acts after the blow: one extra blow at the "double_attack"
// swing's sink.
class DoubleAttack : public UnitAbility, public IAttackAfterAbility {
public:
    explicit DoubleAttack(float doublePercent) : _doublePercent(doublePercent) {}
    Engine::Event<void()> OnAttack;
    void Apply() override {
        if (RollChance(_doublePercent))
            OnAttack.Invoke();
    }

private:
    float _doublePercent;
};

}  // namespace Quarn::Units
