#pragma once
// Wall-clock time through one injectable source, so tests can move the date.
#include <chrono>
#include <functional>

namespace Engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();       // UTC
    static TimePoint LocalNow();  // UTC shifted by the local offset (the "local time")
    static int64_t UtcOffsetSeconds();

    // Tests: a fixed (settable) time instead of the system clock.
    static void SetFake(TimePoint now, int64_t utcOffsetSeconds = 0);
    static void Advance(std::chrono::milliseconds delta);
    static void UseSystem();
    static bool IsFake();
};

}  // namespace Engine
