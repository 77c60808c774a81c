#pragma once
// Circle strikes: every enemy within the radius of the owner's transform is
// struck once, the given target only if it stands inside like the others.
#include "game/units/attack/IAttackable.h"

namespace Quarn::Units {

class TargetCenteredMeleeAoeAttack : public IAttackable {
public:
    void ExecuteAttack(IBattleable* owner, IHitable* target, AttackParameter* parameter,
                       int32_t damage, bool isCritical) override;
};

class SelfCenteredMeleeAoeAttack : public IAttackable {
public:
    void ExecuteAttack(IBattleable* owner, IHitable* target, AttackParameter* parameter,
                       int32_t damage, bool isCritical) override;
};

}  // namespace Quarn::Units
