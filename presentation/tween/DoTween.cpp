/*
 * Turns each public tween call into a small property struct, which knows the target and the two
 * end values, plus the settings of a frame loop. Timed tweens go to RunTimed and speed-based ones
 * to RunBySpeed; the overloads taking a curve type first look the curve up through ReadCurve, then
 * pass everything on to the loops. The operations therefore differ in just a few choices:
 * property, clock, end condition, and whether the start value is written first. Stopping works
 * through the caller's cancellation source, apart from the list of tween-stop handlers, which is
 * shared by the whole program.
 */
#include "presentation/tween/DoTween.h"

#include <cmath>

#include "engine/core/StaticReset.h"
#include "presentation/tween/DoTweenManager.h"

namespace Quarn::Tween {
namespace {

using namespace detail;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

// The defaults are scaled time with the start value written. Arguments are positional, so a tween
// that turns off setsStart must spell out its clock too, even when that is Scaled.
TimedRun Timed(float time, RunCondition condition, FrameClock clock = FrameClock::Scaled,
               bool setsStart = true) {
    return TimedRun{time, condition, clock, setsStart};
}

}  // namespace

// Hands an exception over as a value, because the callers turn it into a failed task with
// FromException. A null failure marks success; otherwise the curve beside it is a default one and
// goes unused.
detail::CurveAtStart detail::ReadCurve(ETweenCurveType curveType) {
    try {
        return {DoTweenManager::GetCurveType(curveType), nullptr};
    } catch (...) {
        return {{}, std::current_exception()};
    }
}

// Passing the curve type, not a curve, picks the RunTimed overload that does the lookup. The
// target is wrapped in a Ref at once, so no raw pointer is kept across frames.
Engine::Task<void> DoTween::DOMoveAsyncTimeBase(Engine::Transform* target, Vector3 startPos,
                                                Vector3 endPos, float time, ETweenCurveType curve,
                                                Callback donecallback, Token token) {
    return detail::RunTimed(WorldPosition{Ref<Engine::Transform>(target), startPos, endPos},
                            Timed(time, RunCondition::UntilPast), curve, std::move(donecallback),
                            token);
}

Engine::Task<void> DoTween::DOMoveAsyncTimeBase(Engine::RectTransform* target, Vector2 startPos,
                                                Vector2 endPos, float time, ETweenCurveType curve,
                                                Callback donecallback, Token token) {
    return detail::RunTimed(AnchoredPosition{Ref<Engine::RectTransform>(target), startPos, endPos},
                            Timed(time, RunCondition::UntilPast), curve, std::move(donecallback),
                            token);
}

// Matches the RectTransform form of DOMoveAsyncTimeBase except for the clock, so a change to one
// usually belongs in the other.
Engine::Task<void> DoTween::DOMoveAsyncUnscaleTime(Engine::RectTransform* target, Vector2 startPos,
                                                   Vector2 endPos, float time,
                                                   ETweenCurveType curve, Callback donecallback,
                                                   Token token) {
    return detail::RunTimed(AnchoredPosition{Ref<Engine::RectTransform>(target), startPos, endPos},
                            Timed(time, RunCondition::UntilPast, FrameClock::Unscaled), curve,
                            std::move(donecallback), token);
}

// The distance is measured once, before the tween starts. From (0, 0, 0) to (3, 4, 0) it is 5,
// which at speed 2 is 2.5 seconds of travel. The true asks for the start position to be written
// first.
Engine::Task<void> DoTween::DOMoveAsyncSpeedBase(Engine::Transform* target, Vector3 startPos,
                                                 Vector3 endPos, float speed, ETweenCurveType curve,
                                                 Callback donecallback, Token token) {
    return detail::RunBySpeed(WorldPosition{Ref<Engine::Transform>(target), startPos, endPos},
                              Vector3::Distance(startPos, endPos), speed, true, curve,
                              std::move(donecallback), token);
}

// Rotation, fill, the timed arcs and DOFloatAsync use UntilReached, while the timed moves, scale,
// colours and size use UntilPast. Copying a neighbouring call as a pattern copies its end
// condition too.
Engine::Task<void> DoTween::DORotateAsync(Engine::Transform* target, Engine::Quaternion startRot,
                                          Engine::Quaternion endRot, float time,
                                          ETweenCurveType curve, Callback donecallback,
                                          Token token) {
    return detail::RunTimed(WorldRotation{Ref<Engine::Transform>(target), startRot, endRot},
                            Timed(time, RunCondition::UntilReached), curve, std::move(donecallback),
                            token);
}

Engine::Task<void> DoTween::DOFillAmountAsync(Engine::Image* target, float startFill, float endFill,
                                              float time, ETweenCurveType curve,
                                              Callback donecallback, Token token) {
    return detail::RunTimed(FillAmount{Ref<Engine::Image>(target), startFill, endFill},
                            Timed(time, RunCondition::UntilReached), curve, std::move(donecallback),
                            token);
}

// Here time comes before height, while DOMoveAlongParabola_TimeBaseAsync takes height first. Both
// are floats, so the compiler accepts a swap: 0.5, 2 means half a second and height 2 here, but
// height 0.5 and two seconds there.
Engine::Task<void> DoTween::DOParabolicMoveTimeBaseAsync(Engine::Transform* target,
                                                         Vector3 startPos, Vector3 endPos,
                                                         float time, float height,
                                                         ETweenCurveType curve,
                                                         Callback donecallback, Token token) {
    return detail::RunTimed(LinearArc{Ref<Engine::Transform>(target), startPos, endPos, height},
                            Timed(time, RunCondition::UntilReached, FrameClock::Scaled, false),
                            curve, std::move(donecallback), token);
}

// The start is passed twice, as the arc's first point and as the initial value of the struct's
// last member. The trailing false means it is not written to the target up front, so the object
// stays where it is until the first step.
Engine::Task<void> DoTween::DOMoveAlongParabola_TimeBaseAsync(Engine::Transform* tf, Vector3 start,
                                                              Vector3 end, float height,
                                                              float duration, bool isRotation,
                                                              ETweenCurveType curve,
                                                              Callback doneCallback, Token token) {
    return detail::RunTimed(
        CurveArc{Ref<Engine::Transform>(tf), start, end, height, isRotation, start},
        Timed(duration, RunCondition::UntilReached, FrameClock::Scaled, false), curve,
        std::move(doneCallback), token);
}

// The distance is the straight line between the ends, not the length of the arc. From (0, 0, 0) to
// (10, 0, 0) it is 10 whether height is 1 or 5, so a higher arc is not given a longer distance to
// cover.
Engine::Task<void> DoTween::DOMoveAlongParabola_SpeedBaseAsync(Engine::Transform* tf, Vector3 start,
                                                               Vector3 end, float height,
                                                               float speed, ETweenCurveType curve,
                                                               Callback doneCallback, Token token) {
    return detail::RunBySpeed(SpeedArc{Ref<Engine::Transform>(tf), start, end, height},
                              Vector3::Distance(start, end), speed, false, curve,
                              std::move(doneCallback), token);
}

// ScaleAsync forwards here, so a change affects callers of both names.
Engine::Task<void> DoTween::DOScaleAsync(Engine::Transform* target, Vector3 startScale,
                                         Vector3 endScale, float time, ETweenCurveType curve,
                                         Callback donecallback, Token token) {
    return detail::RunTimed(LocalScale{Ref<Engine::Transform>(target), startScale, endScale},
                            Timed(time, RunCondition::UntilPast), curve, std::move(donecallback),
                            token);
}

Engine::Task<void> DoTween::DOColorAsync(Engine::Image* image, Engine::Color startColor,
                                         Engine::Color endColor, float time, ETweenCurveType curve,
                                         Callback donecallback, Token token) {
    return detail::RunTimed(
        GraphicColor<Engine::Image>{Ref<Engine::Image>(image), startColor, endColor},
        Timed(time, RunCondition::UntilPast), curve, std::move(donecallback), token);
}

// Both colours are converted once, before the tween starts, so it runs on the same GraphicColor
// property as DOColorAsync.
Engine::Task<void> DoTween::DOTextColorAsync(Engine::Text* tmp, Util::Color32 startColor,
                                             Util::Color32 endColor, float time,
                                             ETweenCurveType curve, Callback donecallback,
                                             Token token) {
    return detail::RunTimed(GraphicColor<Engine::Text>{Ref<Engine::Text>(tmp), startColor.ToColor(),
                                                       endColor.ToColor()},
                            Timed(time, RunCondition::UntilPast), curve, std::move(donecallback),
                            token);
}

Engine::Task<void> DoTween::DOSizeDeltaAsync(Engine::RectTransform* target, Vector2 startSize,
                                             Vector2 endSize, float time, ETweenCurveType curve,
                                             Callback donecallback, Token token) {
    return detail::RunTimed(SizeDelta{Ref<Engine::RectTransform>(target), startSize, endSize},
                            Timed(time, RunCondition::UntilPast), curve, std::move(donecallback),
                            token);
}

// With setsStart off, onUpdate is not called with startValue up front. A caller that needs the
// start visible at once applies it itself, as the popup's scale-in does. FloatAsync forwards here
// and shares the unscaled clock.
Engine::Task<void> DoTween::DOFloatAsync(float startValue, float endValue, float time,
                                         ETweenCurveType curve, ValueCallback onUpdate,
                                         Callback onComplete, Token token) {
    return detail::RunTimed(PlainValue{std::move(onUpdate), startValue, endValue},
                            Timed(time, RunCondition::UntilReached, FrameClock::Unscaled, false),
                            curve, std::move(onComplete), token);
}

// The null check also covers the two smart-pointer overloads, which pass their get() on unchecked.
void DoTween::StopTween(Engine::CancellationTokenSource* source) {
    if (source != nullptr)
        source->Cancel();
}

void DoTween::StopTween(std::shared_ptr<Engine::CancellationTokenSource>& source) {
    StopTween(source.get());
    // Releases just this reference; other owners keep the source, already cancelled.
    source.reset();
}

void DoTween::StopTween(std::unique_ptr<Engine::CancellationTokenSource>& source) {
    // Must precede the reset, which destroys the source and leaves nothing to cancel through.
    StopTween(source.get());
    source.reset();
}

// Keep the returned token: std::function objects cannot be compared with each other, so the token
// is what identifies the handler for removal.
Engine::EventToken DoTween::RegisterOnTweenStop(std::function<void()> callback) {
    return OnTweenStopped().Add(std::move(callback));
}

bool DoTween::UnregisterOnTweenStop(Engine::EventToken callback) {
    return OnTweenStopped().Remove(callback);
}

// Even a count goes through OnTweenStopped, so it may create the list and register its reset.
size_t DoTween::TweenStopHandlerCount() {
    return OnTweenStopped().Count();
}

// The list is built on first use, so it is ready even for a caller that runs during static
// initialisation.
Engine::Event<void()>& DoTween::OnTweenStopped() {
    static Engine::Event<void()> handlers;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::StaticReset::Register("DoTween._onTweenStopped", [] {
            handlers.Clear();
            // Lowering the flag makes the next access register the reset again, alongside the
            // emptied list.
            resetRegistered = false;
        });
    }
    return handlers;
}

}  // namespace Quarn::Tween
