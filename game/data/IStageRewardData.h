/*
 * Stage progress by level, cleared and rewarded apart; callers must handle an absent last cleared
 * level.
 */
#pragma once
#include <optional>

namespace Quarn::Data {

class IStageRewardData {
public:
    virtual ~IStageRewardData() = default;
    virtual std::optional<int> GetLastClearedStageLevel() const = 0;
    virtual void GetReward(int level) = 0;
    virtual bool IsStageRewarded(int level) const = 0;
    virtual void ClearStage(int level) = 0;
};

}  // namespace Quarn::Data
