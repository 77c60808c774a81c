/*
 * Multiplies the configured amount by the supply depot value and rounds only the product: 2.4
 * times 3 gives 7, not 6.
 */
#include "game/stage/ui/RewardAmounts.h"

#include "engine/core/Math.h"
#include "framework/data/ConfigValues.h"
#include "game/lobby/PlayableUpgradeHelper.h"

namespace Quarn::Stage {

int AdRewardFoodAmount() {
    using Vexil::Mendro::ConfigValues;
    float amount = ConfigValues::GetFloatValue(ConfigValues::KEY_REWARD_AMOUNT) *
                   Quarn::Lobby::PlayableUpgradeHelper::PlayableSupplyDepot();
    return Engine::Mathf::RoundToInt(amount);
}

}  // namespace Quarn::Stage
