/*
 * Clears a team's bonuses and applies a bonus fraction to a whole-number stat.
 */
#include "game/units/UpgradeStatus.h"

#include "engine/core/Math.h"

namespace Quarn::Units {

void UpgradeStatus::Release() {
    _upwardHealth = 0.0f;
    _upwardDamage = 0.0f;
    _upwardCoin = 0.0f;
    _criticalChance = 0.0f;
    _criticalDamage = 0.0f;
}

int32_t UpgradeStatus::Raise(int32_t base, float fraction) {
    float value = static_cast<float>(base);
    // A fraction of 0 returns the base, exactly up to 16,777,216, beyond which single precision
    // skips whole numbers.
    float raised = value * fraction + value;
    return Engine::Mathf::RoundToInt(raised);
}

}  // namespace Quarn::Units
