#pragma once
// One repeating timer: counts the seconds that pass while it runs, calls its
// end callback each time its duration is reached, asks for a save at its
// interval, and stops for good once its total reaches the maximum.
#include <functional>
#include <optional>
#include <string>

#include "framework/core/IsoDateTime.h"
#include "framework/core/TimerInfo.h"
#include "framework/core/TimerState.h"

namespace VexilFramework::Util {

class TimerLogic {
public:
    using Callback = std::function<void()>;

    Core::UtcTime StartTime() const { return _startTime; }
    void SetStartTime(Core::UtcTime time) { _startTime = time; }
    const std::string& TimerId() const { return _timerId; }
    void SetTimerId(std::string id) { _timerId = std::move(id); }
    float DurationSeconds() const { return _durationSeconds; }
    void SetDurationSeconds(float seconds) { _durationSeconds = seconds; }
    bool UseRealtime() const { return _useRealtime; }
    void SetUseRealtime(bool realtime) { _useRealtime = realtime; }
    bool IsRunning() const { return _isRunning; }
    void SetIsRunning(bool running) { _isRunning = running; }
    float ElapsedSeconds() const { return _elapsedSeconds; }
    void SetElapsedSeconds(float seconds) { _elapsedSeconds = seconds; }

    void Init(const TimerInfo& info, int defaultSaveInterval, Callback defaultSaveAction,
              int maxSeconds);
    void Start();
    void Stop() { _isRunning = false; }
    bool IsFinished() const { return _elapsedSeconds >= _durationSeconds; }
    void Update();
    void OnApplicationPause(bool pause);
    void OnExecuteFirstStart(Core::UtcTime startTime);

    // Version is stamped with the running application's version.
    TimerState ToState() const;
    void LoadState(const TimerState& state);

private:
    double ClockNow() const;
    bool ReachedMaximum() const { return _maxSeconds >= 1 && _totalSeconds >= _maxSeconds; }

    Core::UtcTime _startTime{};
    std::string _timerId;
    float _durationSeconds = 0.0f;
    bool _useRealtime = false;
    bool _isRunning = false;
    float _elapsedSeconds = 0.0f;
    double _lastUpdateTime = 0.0;
    float _saveAccumulatedTime = 0.0f;
    Callback _onTimerEnd;
    Callback _onSaveRequest;
    std::optional<Core::UtcTime> _pauseTime;
    // The real-time clock when the pause began: the resume counts the pause
    // by the wall clock, so the clock's advance meanwhile must not count again.
    double _pauseClock = 0.0;
    float _totalSeconds = 0.0f;
    int _saveInterval = 0;
    int _maxSeconds = 0;
};

}  // namespace VexilFramework::Util
