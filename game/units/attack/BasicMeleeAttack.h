#pragma once
// One blow on the target when it stands within the owner's attack range,
// measured to its hit area for a melee attacker and to its root otherwise.
// Any parameter serves: only its stats are read.
#include "game/units/attack/IAttackable.h"

namespace Quarn::Units {

class BasicMeleeAttack : public IAttackable {
public:
    void ExecuteAttack(IBattleable* owner, IHitable* target, AttackParameter* parameter,
                       int32_t damage, bool isCritical) override;
};

}  // namespace Quarn::Units
