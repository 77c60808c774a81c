#pragma once
// Thrown blows. BasicRangedAttack flies a projectile from the owner's
// weapon to where the target stood at launch and strikes the target on
// arrival, unless the projectile already struck someone on the way.
// ThrowAttack flies a ground projectile the same way and hands it back on
// landing, where the owner opens its damage area. Flights run to their end
// once launched, whatever becomes of the owner meanwhile.
#include "game/units/attack/IAttackable.h"

namespace Quarn::Units {

class BasicRangedAttack : public IAttackable {
public:
    // The weapon animator's bool "is_on".
    static const int ANIM_PROJECTILE;

    void ExecuteAttack(IBattleable* owner, IHitable* target, AttackParameter* parameter,
                       int32_t damage, bool isCritical) override;
};

class ThrowAttack : public IAttackable {
public:
    void ExecuteAttack(IBattleable* owner, IHitable* target, AttackParameter* parameter,
                       int32_t damage, bool isCritical) override;
};

}  // namespace Quarn::Units
