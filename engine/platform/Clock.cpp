/*
 * Serves the time and the UTC offset either from the system or from a fake set by tests. Both
 * modes share one state behind a mutex, so each call sees a matching mode, instant and offset even
 * when another thread switches them.
 */
#include "engine/platform/Clock.h"

#include <ctime>
#include <mutex>

namespace Engine {
namespace {

struct ClockState {
    std::mutex mutex;
    bool fake = false;
    Clock::TimePoint fakeNow{};
    int64_t fakeOffsetSeconds = 0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

// The offset is in seconds east of UTC and includes daylight saving at the given instant: two
// hours ahead gives 7200. A failed conversion counts as UTC. It takes no lock, so callers may hold
// the mutex.
int64_t SystemUtcOffsetSeconds(Clock::TimePoint now) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
        return 0;
    return local.tm_gmtoff;
}

}  // namespace

Clock::TimePoint Clock::Now() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    return state.fake ? state.fakeNow : std::chrono::system_clock::now();
}

int64_t Clock::UtcOffsetSeconds() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.fake)
        return state.fakeOffsetSeconds;
    return SystemUtcOffsetSeconds(std::chrono::system_clock::now());
}

// One reading under one lock, so the offset belongs to the instant it shifts.
Clock::TimePoint Clock::LocalNow() {
    // Now() and UtcOffsetSeconds() cannot be called from here: each locks the same mutex, which is
    // not recursive.
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.fake)
        return state.fakeNow + std::chrono::seconds(state.fakeOffsetSeconds);
    TimePoint now = std::chrono::system_clock::now();
    return now + std::chrono::seconds(SystemUtcOffsetSeconds(now));
}

void Clock::SetFake(TimePoint now, int64_t utcOffsetSeconds) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.fake = true;
    state.fakeNow = now;
    state.fakeOffsetSeconds = utcOffsetSeconds;
}

// Only a fake clock can be moved; the system clock goes its own way.
void Clock::Advance(std::chrono::milliseconds delta) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    // A negative delta moves the fake time backwards.
    if (state.fake)
        state.fakeNow += delta;
}

void Clock::UseSystem() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    // The old fake values stay behind unused, since SetFake overwrites both.
    state.fake = false;
}

bool Clock::IsFake() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    return state.fake;
}

}  // namespace Engine
