#pragma once

namespace Quarn::Data {

class ITimeData {
public:
    virtual ~ITimeData() = default;
    // Seconds left until the next stamina point.
    virtual int StaminaRecoveryTime() const = 0;
    virtual int ArtifactRewardCount() const = 0;
    virtual int StaminaFreeCount() const = 0;
    virtual int StaminaBuyCount() const = 0;
    // Counts the seconds off; true (and a fresh countdown) when it ran out.
    virtual bool CheckStaminaRecoveryTime(int staminaRecoveryTime) = 0;
    virtual void UpdateStaminaRecoveryTime(int staminaRecoveryTime) = 0;
    virtual void ResetDailyReward() = 0;
    virtual void ArtifactRewardCountDecrease() = 0;
    virtual void FreeEnergyCountDecrease() = 0;
    virtual void BuyEnergyCountDecrease() = 0;
};

}  // namespace Quarn::Data
