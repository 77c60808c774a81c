/*
 * Advances a repeating timer from the difference between clock readings and calls back when a save
 * is due or the duration has passed. Init supplies the settings and callbacks, Start arms the
 * timer, and Update moves it on. For real-time timers, OnApplicationPause adds the time spent
 * paused. ToState and LoadState carry the progress across runs.
 */
#include "framework/core/TimerLogic.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"

namespace VexilFramework::Util {

void TimerLogic::Init(const TimerInfo& info, int defaultSaveInterval, Callback defaultSaveAction,
                      int maxSeconds) {
    _timerId = info.TimerId;
    _durationSeconds = info.DurationSeconds;
    _useRealtime = info.UseRealtime;
    _onTimerEnd = info.OnTimerEnd;
    // The caller's own save action and interval win over the manager's defaults.
    _onSaveRequest = info.OnSaveRequest ? info.OnSaveRequest : std::move(defaultSaveAction);
    _saveInterval = info.SaveInterval > 0 ? info.SaveInterval : defaultSaveInterval;
    // Here the order is reversed: a positive argument wins over the maximum in info.
    _maxSeconds = maxSeconds > 0 ? maxSeconds : info.MaxSeconds;
}

// The first advance after a start counts from the application's start.
void TimerLogic::Start() {
    _isRunning = true;
    _lastUpdateTime = 0.0;
    _saveAccumulatedTime = 0.0f;
    // A total restored from a saved state may already be at the maximum; such a timer does not
    // start.
    if (_maxSeconds > 0 && _totalSeconds >= _maxSeconds)
        _isRunning = false;
}

double TimerLogic::ClockNow() const {
    return _useRealtime ? Engine::Time::RealtimeSinceStartup() : Engine::Time::TimeAsDouble();
}

void TimerLogic::Update() {
    // A paused real-time timer is brought up to date by the resume.
    if (!_isRunning || (_useRealtime && _pauseTime))
        return;
    double now = ClockNow();
    auto delta = static_cast<float>(now - _lastUpdateTime);
    _elapsedSeconds += delta;
    _totalSeconds += delta;
    _lastUpdateTime = now;
    // This return comes before both callbacks, so the update that reaches the maximum calls
    // neither.
    if (ReachedMaximum()) {
        _isRunning = false;
        return;
    }
    _saveAccumulatedTime += delta;
    if (_saveAccumulatedTime >= static_cast<float>(_saveInterval)) {
        // Subtracting one interval keeps the remainder. With an interval of 30 and 95 s gathered,
        // this update requests one save and leaves 65, so the next update requests another.
        _saveAccumulatedTime -= static_cast<float>(_saveInterval);
        if (_onSaveRequest)
            _onSaveRequest();
    }
    if (_elapsedSeconds >= _durationSeconds) {
        // Time beyond the duration is dropped here and the timer runs on into its next round. The
        // reset comes before the callback, so a state taken inside it shows the new round.
        _elapsedSeconds = 0.0f;
        if (_onTimerEnd)
            _onTimerEnd();
    }
}

void TimerLogic::OnApplicationPause(bool pause) {
    if (!_useRealtime)
        return;
    if (pause) {
        _pauseTime = Engine::Clock::Now();
        _pauseClock = Engine::Time::RealtimeSinceStartup();
        return;
    }
    // A resume without a recorded pause adds nothing.
    if (!_pauseTime)
        return;
    std::chrono::duration<double> paused = Engine::Clock::Now() - *_pauseTime;
    auto seconds = static_cast<float>(paused.count());
    _elapsedSeconds += seconds;
    _totalSeconds += seconds;
    _pauseTime.reset();
    // The real-time clock may have run on during the pause. Moving the last reading forward by
    // that amount keeps Update from counting the pause twice; if the clock stood still, nothing is
    // added.
    _lastUpdateTime += std::max(0.0, Engine::Time::RealtimeSinceStartup() - _pauseClock);
    if (_elapsedSeconds >= _durationSeconds) {
        // Unlike in Update, the surplus is kept: 100 s elapsed of a 60 s duration leaves 40. The
        // timer is stopped before the callback runs.
        _elapsedSeconds -= _durationSeconds;
        _isRunning = false;
        if (_onTimerEnd)
            _onTimerEnd();
    }
}

void TimerLogic::OnExecuteFirstStart(Core::UtcTime startTime) {
    _startTime = startTime;
    _elapsedSeconds = 0.0f;
}

TimerState TimerLogic::ToState() const {
    TimerState state;
    state.TimerId = _timerId;
    state.StartTime = _startTime;
    state.UseRealtime = _useRealtime;
    state.TotalSeconds = _totalSeconds;
    state.SaveInterval = _saveInterval;
    state.Version = Engine::Application::Version();
    state.ElapsedSeconds = _elapsedSeconds;
    state.IsRunning = _isRunning;
    state.DurationSeconds = _durationSeconds;
    return state;
}

// The callbacks and the maximum are not part of the state, so they stay as they were before the
// load. The saved Version is not read here.
void TimerLogic::LoadState(const TimerState& state) {
    _timerId = state.TimerId;
    _startTime = state.StartTime;
    _durationSeconds = state.DurationSeconds;
    _useRealtime = state.UseRealtime;
    _isRunning = state.IsRunning;
    _elapsedSeconds = state.ElapsedSeconds;
    _totalSeconds = state.TotalSeconds;
    _saveInterval = state.SaveInterval;
}

}  // namespace VexilFramework::Util
