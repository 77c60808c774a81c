#pragma once
// The frame loops every tween runs on, over the engine alone. A property
// object gives the loop its writes (the TweenProperty contract below); the
// caller hands over the curve the tween follows. The first pass runs inside
// the call; then one pass per frame in the task phase.
#include <concepts>
#include <functional>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"

namespace Quarn::Tween::detail {

using Callback = std::function<void()>;

// Start() writes the start value (where the operation sets one), At(progress,
// curve) one in-between frame, End() the exact end value.
template <class P>
concept TweenProperty = requires(P property, float progress, const Engine::AnimationCurve& curve) {
    property.Start();
    property.At(progress, curve);
    property.End();
};

// Which test keeps a time-based tween going: elapsed <= time shows progress 1
// in one more frame before the end value; elapsed < time writes it at once.
enum class RunCondition { UntilPast, UntilReached };
enum class FrameClock { Scaled, Unscaled };

struct TimedRun {
    float time = 0.0f;
    RunCondition condition = RunCondition::UntilPast;
    FrameClock clock = FrameClock::Scaled;
    bool setsStart = true;
};

inline float FrameTime(FrameClock clock) {
    return clock == FrameClock::Scaled ? Engine::Time::DeltaTime()
                                       : Engine::Time::UnscaledDeltaTime();
}

inline float Factor(const Engine::AnimationCurve& curve, float progress) {
    return Engine::Mathf::Clamp01(curve.Evaluate(progress));
}

inline bool KeepsRunning(const TimedRun& run, float elapsed) {
    return run.condition == RunCondition::UntilPast ? elapsed <= run.time : elapsed < run.time;
}

template <TweenProperty Property>
Engine::Task<void> RunTimed(Property property, TimedRun run, Engine::AnimationCurve curve,
                            Callback done, Engine::CancellationToken token) {
    if (run.setsStart)
        property.Start();
    // A time of 0 or less has no in-between frame to show (its progress
    // would be 0 / 0): the end value follows at once.
    float elapsed = 0.0f;
    while (run.time > 0.0f && KeepsRunning(run, elapsed)) {
        token.ThrowIfCancellationRequested();
        property.At(elapsed / run.time, curve);
        elapsed += FrameTime(run.clock);
        co_await Engine::NextFrame();
    }
    property.End();
    if (done)
        done();
}

// Lasts distance / speed seconds of game time. A speed of 0 or less would
// never arrive, so such a tween arrives at once.
template <TweenProperty Property>
Engine::Task<void> RunBySpeed(Property property, float distance, float speed, bool setsStart,
                              Engine::AnimationCurve curve, Callback done,
                              Engine::CancellationToken token) {
    if (setsStart)
        property.Start();
    float travelled = 0.0f;
    while (speed > 0.0f && travelled < distance) {
        token.ThrowIfCancellationRequested();
        property.At(travelled / distance, curve);
        travelled += speed * Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    property.End();
    if (done)
        done();
}

}  // namespace Quarn::Tween::detail
