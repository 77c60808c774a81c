#pragma once
#include <string>

namespace Quarn::Data {

class IUserData {
public:
    virtual ~IUserData() = default;
    virtual int StageLevel() const = 0;
    virtual int TotalPlayTime() const = 0;
    virtual void SavePlayTime(int totalPlayTime) = 0;
    virtual void SaveDailyPlayTime(int dailyPlayTime) = 0;
    virtual void UpdateLastLoginDate(const std::string& lastLoginDate) = 0;
    // What the stage, the lobby and the analytics read and change as well.
    virtual int HeroID() const = 0;
    virtual int TotalRewardWatchCount() const = 0;
    virtual int DailyPlayTime() const = 0;
    virtual void NextStageOpen(int level) = 0;
    virtual int StageTry(int stageLevel) = 0;
    virtual void UserRewardWatch() = 0;
};

}  // namespace Quarn::Data
