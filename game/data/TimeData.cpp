/*
 * Counts down the seconds to the next stamina point and tracks the daily allowances. Gameplay
 * calls change the members and mostly raise _onSave, while Load and DefaultData set them silently.
 * The full interval comes from the configuration values, so those must be loaded before the
 * countdown restarts or defaults are set.
 */
#include "game/data/TimeData.h"

#include <algorithm>

#include "framework/data/ConfigValues.h"
#include "game/data/SaveJson.h"

namespace Quarn::Data {

using Vexil::Mendro::ConfigValues;

int TimeData::RecoveryInterval() {
    // The configured value is in minutes: 5 gives 300 seconds.
    return ConfigValues::GetIntValue(ConfigValues::KEY_STAMINA_RECOVERY_TIME) * 60;
}

bool TimeData::CheckStaminaRecoveryTime(int staminaRecoveryTime) {
    // Takes the elapsed seconds, with negative ones counted as 0. The subtraction is done in 64
    // bits so that it cannot overflow.
    int64_t left = static_cast<int64_t>(_staminaRecoveryTime) - std::max(staminaRecoveryTime, 0);
    if (left > 0) {
        // A plain tick raises no save event; only a finished interval does.
        _staminaRecoveryTime = static_cast<int>(left);
        return false;
    }
    // Starts a full interval and drops any excess: with 10 seconds left and 25 elapsed, the result
    // is one true and a whole new interval.
    _staminaRecoveryTime = RecoveryInterval();
    _onSave();
    return true;
}

void TimeData::UpdateStaminaRecoveryTime(int staminaRecoveryTime) {
    _staminaRecoveryTime = std::max(staminaRecoveryTime, 0);
    _onSave();
}

void TimeData::ResetDailyReward() {
    _artifactRewardCount = DAILY_ARITFACT_REWARD_COUNT;
    _staminaBuyCount = DAILY_STAMINA_BUY_COUNT;
    _staminaFreeCount = DAILY_STAMINAY_REWARD_COUNT;
    _onSave();
}

// Lowers the count whatever its value, as the two methods below do; a caller that must not go
// under zero checks the getter first.
void TimeData::ArtifactRewardCountDecrease() {
    --_artifactRewardCount;
    _onSave();
}

void TimeData::FreeEnergyCountDecrease() {
    --_staminaFreeCount;
    _onSave();
}

void TimeData::BuyEnergyCountDecrease() {
    --_staminaBuyCount;
    _onSave();
}

void TimeData::Save(Engine::Json& object) {
    object[KEY_STAMINA_RECOVORY_TIME] = _staminaRecoveryTime;
    object[KEY_ARTIFACT_REWARD_COUNT] = _artifactRewardCount;
    object[KEY_STAMINA_FREE_COUNT] = _staminaFreeCount;
    object[KEY_STAMINA_BUY_COUNT] = _staminaBuyCount;
}

void TimeData::Load(const Engine::Json& object) {
    // A missing time reads as 0, so the next check reports a finished interval at once.
    _staminaRecoveryTime = SaveJson::ReadInt(object, KEY_STAMINA_RECOVORY_TIME, 0);
    _artifactRewardCount = SaveJson::ReadInt(object, KEY_ARTIFACT_REWARD_COUNT, 0);
    _staminaFreeCount = SaveJson::ReadInt(object, KEY_STAMINA_FREE_COUNT, 0);
    _staminaBuyCount = SaveJson::ReadInt(object, KEY_STAMINA_BUY_COUNT, 0);
}

void TimeData::DefaultData() {
    _staminaRecoveryTime = RecoveryInterval();
    _artifactRewardCount = DAILY_ARITFACT_REWARD_COUNT;
    _staminaBuyCount = DAILY_STAMINA_BUY_COUNT;
    _staminaFreeCount = DAILY_STAMINAY_REWARD_COUNT;
}

}  // namespace Quarn::Data
