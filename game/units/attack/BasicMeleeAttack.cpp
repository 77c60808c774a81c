/*
 * Checks that everything needed is present, measures from the owner's root to the victim's aim
 * point and lands a single blow if that is within range.
 */
#include "game/units/attack/BasicMeleeAttack.h"

#include "engine/scene/Transform.h"
#include "game/units/IBattleable.h"
#include "game/units/UnitStatus.h"
#include "game/units/attack/AimPoint.h"
#include "game/units/attack/AttackParameter.h"

namespace Quarn::Units {

void BasicMeleeAttack::ExecuteAttack(IBattleable* owner, IHitable* target,
                                     AttackParameter* parameter, int32_t damage, bool isCritical) {
    if (owner == nullptr || target == nullptr || parameter == nullptr ||
        parameter->Status == nullptr)
        return;
    IBattleable* victim = target->Battleable();
    Engine::Transform* root = owner->TF_Transform();
    if (victim == nullptr || root == nullptr)
        return;
    float range = parameter->Status->AttackRange();
    // A distance equal to the range still hits: with range 2, a victim at 2.0 is struck and one at
    // 2.1 is not. A victim without an aim point counts as out of range.
    if (AimDistance(root->Position(), owner->AttackType(), *victim) > range)
        return;
    target->Hit(owner, damage, isCritical);
}

}  // namespace Quarn::Units
