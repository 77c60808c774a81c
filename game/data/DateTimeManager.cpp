/*
 * Drives everything that depends on the clock: the daily reset, stamina gained over time, play
 * time and the stored login time. Initialize takes its records from the loaded save, settles the
 * time since the last login and starts a loop that counts down one second at a time. Tick keeps
 * the login time current while the game runs. A pause stops the loop, and the resume settles the
 * gap by the same calculation as a start.
 */
#include "game/data/DateTimeManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Scheduler.h"
#include "framework/data/ConfigValues.h"
#include "game/data/CurrencyManager.h"
#include "game/data/DateText.h"
#include "game/data/DateTimeWatcher.h"
#include "game/data/PlayTimeUpdater.h"
#include "game/data/SaveBatch.h"
#include "game/data/SaveData_User.h"

namespace Quarn::Data {
namespace {

using Vexil::Mendro::ConfigValues;
using Vexil::Mendro::ECurrency;

int MaxStamina() {
    return ConfigValues::GetIntValue(ConfigValues::KEY_STAMINA_MAX);
}

// Kept apart from Instance so that the reset callback can reach the same slot.
std::unique_ptr<DateTimeManager>& InstanceSlot() {
    static std::unique_ptr<DateTimeManager> instance;
    return instance;
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double seconds) {
    return static_cast<int>(std::nearbyint(seconds));
}

// The time is already local, so the day changes at local midnight.
std::chrono::sys_days DayOf(DateTimeManager::TimePoint localTime) {
    return std::chrono::floor<std::chrono::days>(localTime);
}

}  // namespace

DateTimeManager& DateTimeManager::Instance() {
    auto& instance = InstanceSlot();
    if (!instance) {
        instance = std::make_unique<DateTimeManager>();
        Engine::StaticReset::Register("Quarn::Data::DateTimeManager",
                                      [] { InstanceSlot().reset(); });
    }
    return *instance;
}

// What the clock made goes with it, so nothing is left calling into it.
DateTimeManager::~DateTimeManager() {
    StopStaminaRecovery();
    if (DateTimeWatcher* watcher = _watcher.Get()) {
        // Unbound first, so that the watcher holds no pointer to this manager while it is being
        // destroyed.
        watcher->Bind(nullptr);
        Engine::DestroyImmediate(watcher->GetGameObject());
    }
    if (auto* updater = _playTimeUpdater.Get())
        Engine::DestroyImmediate(updater->GetGameObject());
}

int DateTimeManager::PlayTime() const {
    auto* updater = _playTimeUpdater.Get();
    return updater ? RoundHalfEven(updater->TotalPlayTime()) : 0;
}

int DateTimeManager::SessionPlayTime() const {
    auto* updater = _playTimeUpdater.Get();
    return updater ? RoundHalfEven(updater->SessionPlayTime()) : 0;
}

// Needs DataManager's Initialize to have run. The three record pointers belong to that save and
// are valid only as long as it is.
void DateTimeManager::Initialize() {
    SaveData_User* save = DataManager::Instance().GetData<SaveData_User>();
    if (!save)
        throw std::logic_error("DateTimeManager.Initialize needs the save file loaded first");
    _userCurrency = &save->CurrencyData();
    _userDateTime = &save->TimeData();
    _userData = &save->UserData();
    SaveBatch startUp;
    TimePoint now = Engine::Clock::LocalNow();
    // Read before the login date is overwritten at the end; the daily check and the offline reward
    // both need the old value.
    TimePoint last = LastLogin();
    _checkDailyLogin = DateText::SameDate(now, last);
    if (!_checkDailyLogin) {
        _userDateTime->ResetDailyReward();
        _userData->ResetDailyTime();
    }
    // Marks today as handled. While this is empty, CheckNewDay would take any day for a new one
    // and reset the daily values again.
    _dailyDate = DayOf(now);
    CreateWatcher();
    InitPlayTimeUpdater(_userData);
    // Comes before the loop starts, so that the loop counts down from a settled stamina and timer.
    OfflineReward(last);
    StartStaminaRecovery();
    _userData->UpdateLastLoginDate(DateText::Format(now));
}

DateTimeManager::TimePoint DateTimeManager::LastLogin() const {
    // The loader refuses a file whose login time is no date; a record filled
    // some other way counts as logged in just now.
    auto last = DateText::Parse(_userData->LastLoginDate());
    return last ? *last : Engine::Clock::LocalNow();
}

void DateTimeManager::CreateWatcher() {
    // The watcher survives scene loads, so a repeated Initialize keeps using the one it has.
    if (_watcher.Get())
        return;
    Engine::GameObject* host = Engine::GameObject::Create("DateTimeManager");
    Engine::DontDestroyOnLoad(host);
    DateTimeWatcher* watcher = host->AddComponent<DateTimeWatcher>();
    watcher->Bind(this);
    _watcher = watcher;
}

void DateTimeManager::InitPlayTimeUpdater(IUserData* userData) {
    Engine::GameObject* host = Engine::GameObject::Create("PlayTimeUpdater");
    auto* updater = host->AddComponent<Quarn::Util::PlayTimeUpdater>();
    _playTimeUpdater = updater;
    // Handlers attached to our event later still hear every notification.
    updater->OnUserPlayTimeUpdated().Add([this] { OnUserPlayTimeUpdated(); });
    updater->Initialize(userData);
}

// Shared by the start and the resume. A gain of 0 still goes through ChangeCurrency and raises its
// events.
void DateTimeManager::OfflineReward(TimePoint lastLogin) {
    SaveBatch reward;
    int max = MaxStamina();
    int interval = TimeData::RecoveryInterval();
    auto [gain, left] = OfflineRecoveryStamina(lastLogin, max, interval);
    _userCurrency->ChangeCurrency(ECurrency::Stamina, gain);
    // The remainder counts only while stamina is still below the maximum. Once full, the timer
    // goes back to a whole interval, so the next point after spending takes the full time.
    _userDateTime->UpdateStaminaRecoveryTime(_userCurrency->Stamina() < max ? left : interval);
}

std::pair<int, int> DateTimeManager::OfflineRecoveryStamina(TimePoint lastLogin, int maxStamina,
                                                            int recoveryInterval) const {
    using FloatSeconds = std::chrono::duration<float>;
    float elapsed =
        std::chrono::duration_cast<FloatSeconds>(Engine::Clock::LocalNow() - lastLogin).count();
    return RecoverStamina(elapsed, _userCurrency->Stamina(), _userDateTime->StaminaRecoveryTime(),
                          maxStamina, recoveryInterval);
}

// Returns the points gained and the seconds left to the next one. With 5 of 30 stamina, 120
// seconds left, an interval of 300 and 1000 seconds elapsed, 880 lie beyond the first point. That
// makes 880 / 300 + 1 = 3 points, due at 120, 420 and 720 seconds, and 300 - 880 % 300 = 20
// seconds to the next.
std::pair<int, int> DateTimeManager::RecoverStamina(float elapsedSeconds, int stamina,
                                                    int secondsLeft, int maxStamina,
                                                    int recoveryInterval) {
    // A clock set back gives no time, neither gained nor owed.
    int64_t elapsed = std::max<int64_t>(0, static_cast<int64_t>(std::nearbyint(elapsedSeconds)));
    int64_t left = secondsLeft;
    // Stamina above the maximum is left alone, not cut down to it.
    if (stamina >= maxStamina)
        return {0, recoveryInterval};
    // No point is due yet. The cap stops a stored countdown longer than the present interval from
    // delaying the next point.
    if (elapsed < left)
        return {0, static_cast<int>(std::min<int64_t>(left - elapsed, recoveryInterval))};
    int64_t beyond = elapsed - left;
    // The first point costs only the seconds that were left, each further one a whole interval. An
    // interval of 0 or less gives a single point and avoids the division by zero.
    int64_t points = recoveryInterval > 0 ? beyond / recoveryInterval + 1 : 1;
    // Summed in 64 bits and capped at the maximum before the cast, so a very long absence cannot
    // overflow the gain.
    int64_t gain = std::min<int64_t>(stamina + points, maxStamina) - stamina;
    int64_t rest = recoveryInterval > 0 ? recoveryInterval - beyond % recoveryInterval : 0;
    return {static_cast<int>(gain), static_cast<int>(rest)};
}

void DateTimeManager::StartStaminaRecovery() {
    StartLoop(true);
}

void DateTimeManager::StartLoop(bool tickAtOnce) {
    // Ends a loop that is still running; two at once would count every second twice.
    StopStaminaRecovery();
    _ctsRecovery = std::make_unique<Engine::CancellationTokenSource>();
    LoopSecondsAsync(_ctsRecovery->Token(), tickAtOnce).Forget();
}

void DateTimeManager::StopStaminaRecovery() {
    if (!_ctsRecovery)
        return;
    _ctsRecovery->Cancel();
    _ctsRecovery.reset();
}

// Runs until stamina reaches the maximum and then ends for good, so StartStaminaRecovery has to be
// called again once stamina has been spent. The first second is counted at once or after the first
// wait, depending on tickAtOnce.
Engine::Task<void> DateTimeManager::LoopSecondsAsync(Engine::CancellationToken token,
                                                     bool tickAtOnce) {
    int max = MaxStamina();
    bool tick = tickAtOnce;
    while (_userCurrency->Stamina() < max) {
        if (tick && RecoverySecond())
            CurrencyManager::Instance().UpdateCurrencyText(ECurrency::Stamina,
                                                           _userCurrency->Stamina());
        tick = true;
        try {
            // Uses unscaled time, so a changed game speed does not alter the countdown. Cancelling
            // the token ends the wait with the exception caught below.
            co_await Engine::Delay(1.0, Engine::DelayType::Unscaled, token);
        } catch (const Engine::OperationCanceled&) {
            co_return;  // the manager may be gone: touch nothing
        }
    }
}

// One second off the countdown; true when it brought a stamina point.
bool DateTimeManager::RecoverySecond() {
    SaveBatch step;
    if (!_userDateTime->CheckStaminaRecoveryTime(1))
        return false;
    // The amount is 0 when stamina is already full, so a point that falls due then is not added on
    // top.
    _userCurrency->ChangeCurrency(ECurrency::Stamina,
                                  _userCurrency->Stamina() < MaxStamina() ? 1 : 0);
    return true;
}

// Idle before Initialize and during a pause. The login time must stand still while suspended,
// because the resume measures the absence from it.
void DateTimeManager::Tick() {
    if (!_userData || _suspended)
        return;
    TimePoint now = Engine::Clock::LocalNow();
    int64_t second = std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count();
    // Limits the work to once per clock second, however often this is called: 10.2 and 10.9 both
    // count as second 10.
    if (second == _lastTickSecond)
        return;
    _lastTickSecond = second;
    CheckNewDay(now);
    // The next save then carries a login time that matches its countdown.
    _userData->KeepLastLoginDate(DateText::Format(now));
}

void DateTimeManager::OnApplicationPause(bool paused) {
    if (!_userData)
        return;
    TimePoint now = Engine::Clock::LocalNow();
    CheckNewDay(now);
    if (paused) {
        _suspended = true;
        StopStaminaRecovery();
        // Stores the moment of the pause. A resume ten minutes later reads it back through
        // LastLogin and settles 600 seconds.
        _userData->KeepLastLoginDate(DateText::Format(now));
        return;
    }
    // A resume without a pause before it has no gap to settle; the running loop has already
    // counted that time.
    if (!_suspended)
        return;
    SaveBatch resume;
    _suspended = false;
    // The time in the background counts as offline time does at a start.
    OfflineReward(LastLogin());
    // Waits a second before the first countdown step, since the time up to now has just been
    // settled.
    StartLoop(false);
    _userData->KeepLastLoginDate(DateText::Format(now));
}

// Runs on gaining and on losing focus alike, so a date change is noticed either way.
void DateTimeManager::OnApplicationFocus(bool) {
    if (_userData)
        CheckNewDay(Engine::Clock::LocalNow());
}

// Does the daily reset once per change of date. Remembering the day first makes further calls on
// the same day return at once, whether they come from Tick, a pause or a focus change.
void DateTimeManager::CheckNewDay(TimePoint now) {
    if (_dailyDate && DayOf(now) == *_dailyDate)
        return;
    _dailyDate = DayOf(now);
    SaveBatch newDay;
    _userDateTime->ResetDailyReward();
    _userData->ResetDailyTime();
}

}  // namespace Quarn::Data
