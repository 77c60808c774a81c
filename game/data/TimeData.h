#pragma once
// The seconds left until the next stamina point and the three daily
// allowances: artifact rewards, free stamina refills, stamina purchases.
#include <string_view>

#include "game/data/IData.h"
#include "game/data/ITimeData.h"

namespace Quarn::Data {

class TimeData : public IData, public ITimeData {
public:
    static constexpr std::string_view KEY_STAMINA_RECOVORY_TIME = "StaminaTime";
    static constexpr std::string_view KEY_ARTIFACT_REWARD_COUNT = "ArtifactRewardCount";
    // Holds the free refills left today, not a time.
    static constexpr std::string_view KEY_STAMINA_FREE_COUNT = "StaminaRecoveryTime";
    static constexpr std::string_view KEY_STAMINA_BUY_COUNT = "StaminaBuyCount";

    static constexpr int DAILY_ARITFACT_REWARD_COUNT = 2;
    static constexpr int DAILY_STAMINAY_REWARD_COUNT = 3;
    static constexpr int DAILY_STAMINA_BUY_COUNT = 3;

    // The full recovery interval in seconds, from the configuration.
    static int RecoveryInterval();

    int StaminaRecoveryTime() const override { return _staminaRecoveryTime; }
    int ArtifactRewardCount() const override { return _artifactRewardCount; }
    int StaminaFreeCount() const override { return _staminaFreeCount; }
    int StaminaBuyCount() const override { return _staminaBuyCount; }

    bool CheckStaminaRecoveryTime(int staminaRecoveryTime) override;
    void UpdateStaminaRecoveryTime(int staminaRecoveryTime) override;
    void ResetDailyReward() override;
    void ArtifactRewardCountDecrease() override;
    void FreeEnergyCountDecrease() override;
    void BuyEnergyCountDecrease() override;

    void Save(Engine::Json& object) override;
    void Load(const Engine::Json& object) override;
    void DefaultData() override;
    SaveEvent& OnSave() override { return _onSave; }

private:
    int _staminaRecoveryTime = 0;
    int _artifactRewardCount = 0;
    int _staminaFreeCount = 0;
    int _staminaBuyCount = 0;
    SaveEvent _onSave;
};

}  // namespace Quarn::Data
