#pragma once
// Turns wall-clock time into game state: the daily reset, stamina regained
// while the game was closed or suspended, the once-a-second recovery loop,
// and the play-time tracker's notifications.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/platform/Clock.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "game/data/DataManager.h"
#include "game/data/IUserData.h"

namespace Quarn::Util {
class PlayTimeUpdater;
}  // namespace Quarn::Util

namespace Quarn::Data {

class DateTimeWatcher;
class ITimeData;
class IUserCurrency;
class UserData;

class DateTimeManager {
public:
    using TimePoint = Engine::Clock::TimePoint;

    static DateTimeManager& Instance();

    DateTimeManager() = default;
    ~DateTimeManager();
    DateTimeManager(const DateTimeManager&) = delete;
    DateTimeManager& operator=(const DateTimeManager&) = delete;

    // Raised after the play-time updater has saved play time.
    AirBridgeSendEvent OnUserPlayTimeUpdated;

    // Whether the last login fell on the day of this start.
    bool CheckDailyLogin() const { return _checkDailyLogin; }
    int PlayTime() const;
    int SessionPlayTime() const;

    // Start-up, right after the save file is loaded.
    void Initialize();
    // Stops the running recovery loop, if any, and starts a new one.
    void StartStaminaRecovery();
    // (stamina gained, seconds left) for the time since lastLogin.
    std::pair<int, int> OfflineRecoveryStamina(TimePoint lastLogin, int maxStamina,
                                               int recoveryInterval) const;
    // The same for a stamina amount and countdown after `elapsed` seconds.
    static std::pair<int, int> RecoverStamina(float elapsed, int stamina, int secondsLeft,
                                              int maxStamina, int recoveryInterval);

    // Delivered by the clock's own component.
    void Tick();
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);

private:
    void CreateWatcher();
    void InitPlayTimeUpdater(IUserData* userData);
    void OfflineReward(TimePoint lastLogin);
    void StartLoop(bool tickAtOnce);
    void StopStaminaRecovery();
    Engine::Task<void> LoopSecondsAsync(Engine::CancellationToken token, bool tickAtOnce);
    bool RecoverySecond();
    void CheckNewDay(TimePoint now);
    TimePoint LastLogin() const;

    bool _checkDailyLogin = false;
    IUserCurrency* _userCurrency = nullptr;
    ITimeData* _userDateTime = nullptr;
    UserData* _userData = nullptr;
    Engine::Ref<Quarn::Util::PlayTimeUpdater> _playTimeUpdater;
    Engine::Ref<DateTimeWatcher> _watcher;
    std::unique_ptr<Engine::CancellationTokenSource> _ctsRecovery;
    // The day whose daily allowances the records hold.
    std::optional<std::chrono::sys_days> _dailyDate;
    int64_t _lastTickSecond = INT64_MIN;
    bool _suspended = false;
};

}  // namespace Quarn::Data
