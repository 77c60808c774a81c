#pragma once
// The player's stage progress, hero, advertisement count, last login and
// play times; the per-stage try counters live in the preference store.
#include <string>
#include <string_view>

#include "game/data/IData.h"
#include "game/data/IUserData.h"

namespace Quarn::Data {

class UserData : public IData, public IUserData {
public:
    static constexpr std::string_view KEY_STAGE_LEVEL = "stage_level";
    static constexpr std::string_view KEY_HERO_ID = "hero_id";
    static constexpr std::string_view KEY_WATCH_COUNT = "watch_count";
    static constexpr std::string_view KEY_LAST_LOGIN_DATE = "last_login_date";
    static constexpr std::string_view KEY_DAILY_PLAY_TIME = "daily_play_time";
    static constexpr std::string_view KEY_TOTAL_PT = "total_play_time";

    int HeroID() const override { return _heroID; }
    int StageLevel() const override { return _stageLevel; }
    const std::string& LastLoginDate() const { return _lastLoginDate; }
    int DailyPlayTime() const override { return _dailyPlayTime; }
    int TotalPlayTime() const override { return _totalPlayTime; }
    int TotalRewardWatchCount() const override { return _totalRewardWatchCount; }

    void NextStageOpen(int level) override;
    void UserRewardWatch() override;
    int StageTry(int stageLevel) override;
    void UpdateLastLoginDate(const std::string& lastLoginDate) override;
    // Keeps the login time in step with the running clock without a save of
    // its own: the next save carries it, together with the stamina countdown
    // it belongs to.
    void KeepLastLoginDate(const std::string& lastLoginDate) { _lastLoginDate = lastLoginDate; }
    void ResetDailyTime();
    // Takes the running total of play time; the stored total is replaced by it.
    void SavePlayTime(int totalPlayTime) override;
    void SaveDailyPlayTime(int dailyPlayTime) override;

    void Save(Engine::Json& object) override;
    void Load(const Engine::Json& object) override;
    void DefaultData() override;
    SaveEvent& OnSave() override { return _onSave; }

private:
    int _heroID = 0;
    int _stageLevel = 0;
    std::string _lastLoginDate;
    int _dailyPlayTime = 0;
    int _totalPlayTime = 0;
    int _totalRewardWatchCount = 0;
    SaveEvent _onSave;
};

}  // namespace Quarn::Data
