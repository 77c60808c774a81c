/*
 * Decides chance-based abilities by a weighted draw between two outcomes, where index 1 means that
 * the ability takes effect.
 */
#include "game/units/ability/Abilities.h"

#include <string>

#include "framework/core/Debug.h"
#include "game/units/IBattleable.h"
#include "presentation/util/RandomUitl.h"

namespace Quarn::Units {

bool RollChance(float p) {
    // p is a fraction from 0 to 1: 0.25 gives the weights 0.75 and 0.25.
    const float weights[2] = {1.0f - p, p};
    return Quarn::Util::RandomUitl::RandomWeightChoose(weights) == 1;
}

bool ProjectTileAvoid::IsAvoid(IBattleable* target) {
    // Null is tested before the attack type is read, and other attack types return without a draw.
    if (target == nullptr || target->AttackType() != Vexil::Mendro::EAttackType::Projectile)
        return false;
    int32_t index = Quarn::Util::RandomUitl::RandomWeightChoose(_weights);
    VexilFramework::Core::Debug::Log("Block Weight : " + std::to_string(index));
    return index == 1;
}

}  // namespace Quarn::Units
