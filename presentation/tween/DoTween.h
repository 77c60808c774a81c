#pragma once
// The game's own tweens: each operation drives one property of one target
// from a start value to an end value, one step per frame, along a named
// curve. Every operation returns a task that callers may await or let run;
// its last three parameters are the curve, an action run after the end value
// is written (before the task completes), and a cancellation token tested
// once per frame. A cancelled tween keeps its last value and skips the
// action; a target destroyed meanwhile ends the task with that failure.
#include <exception>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/tween/ETweenCurveType.h"
#include "presentation/tween/TweenProperties.h"
#include "presentation/tween/TweenRun.h"
#include "presentation/util/Color32.h"

namespace Quarn::Tween {

class DoTween {
public:
    using Callback = std::function<void()>;
    using ValueCallback = std::function<void(float)>;
    using Task = Engine::Task<void>;
    using Token = Engine::CancellationToken;
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

    // World position, scaled time.
    static Task DOMoveAsyncTimeBase(Engine::Transform* target, Vector3 startPos, Vector3 endPos,
                                    float time, ETweenCurveType curve = ETweenCurveType::Linear,
                                    Callback donecallback = {}, Token token = {});
    // Anchored position of a UI element, scaled time.
    static Task DOMoveAsyncTimeBase(Engine::RectTransform* target, Vector2 startPos, Vector2 endPos,
                                    float time, ETweenCurveType curve = ETweenCurveType::Linear,
                                    Callback donecallback = {}, Token token = {});
    // Anchored position of a UI element, unscaled time: it moves while paused.
    static Task DOMoveAsyncUnscaleTime(Engine::RectTransform* target, Vector2 startPos,
                                       Vector2 endPos, float time,
                                       ETweenCurveType curve = ETweenCurveType::Linear,
                                       Callback donecallback = {}, Token token = {});
    // World position at `speed` units per second of game time.
    static Task DOMoveAsyncSpeedBase(Engine::Transform* target, Vector3 startPos, Vector3 endPos,
                                     float speed, ETweenCurveType curve = ETweenCurveType::Linear,
                                     Callback donecallback = {}, Token token = {});
    // A 2D physics body: the start is written to its position, every later
    // point is asked of the body as a move for its next physics step. The
    // body type needs SetPosition(Vector2) and MovePosition(Vector2).
    template <class Body>
    static Task DORigidBodyMoveAsyncSppedBase(Body* rb, Vector3 startPos, Vector3 endPos,
                                              float speed,
                                              ETweenCurveType curve = ETweenCurveType::Linear,
                                              Callback donecallback = {}, Token token = {});
    // World rotation, normalised linear interpolation.
    static Task DORotateAsync(Engine::Transform* target, Engine::Quaternion startRot,
                              Engine::Quaternion endRot, float time,
                              ETweenCurveType curve = ETweenCurveType::Linear,
                              Callback donecallback = {}, Token token = {});
    static Task DOFillAmountAsync(Engine::Image* target, float startFill, float endFill, float time,
                                  ETweenCurveType curve = ETweenCurveType::Linear,
                                  Callback donecallback = {}, Token token = {});
    // An arc `height` above the straight line at half the time, whatever the
    // curve; the start is not written.
    static Task DOParabolicMoveTimeBaseAsync(Engine::Transform* target, Vector3 startPos,
                                             Vector3 endPos, float time, float height,
                                             ETweenCurveType curve = ETweenCurveType::Linear,
                                             Callback donecallback = {}, Token token = {});
    // An arc by the curve's raw value; with isRotation the X axis follows the path.
    static Task DOMoveAlongParabola_TimeBaseAsync(Engine::Transform* tf, Vector3 start, Vector3 end,
                                                  float height, float duration, bool isRotation,
                                                  ETweenCurveType curve = ETweenCurveType::Linear,
                                                  Callback doneCallback = {}, Token token = {});
    // The same arc at a speed along the straight line; the Y axis follows the path.
    static Task DOMoveAlongParabola_SpeedBaseAsync(Engine::Transform* tf, Vector3 start,
                                                   Vector3 end, float height, float speed,
                                                   ETweenCurveType curve = ETweenCurveType::Linear,
                                                   Callback doneCallback = {}, Token token = {});
    // Local scale, scaled time.
    static Task DOScaleAsync(Engine::Transform* target, Vector3 startScale, Vector3 endScale,
                             float time, ETweenCurveType curve = ETweenCurveType::Linear,
                             Callback donecallback = {}, Token token = {});
    static Task ScaleAsync(Engine::Transform* target, Vector3 startScale, Vector3 endScale,
                           float time, ETweenCurveType curve = ETweenCurveType::Linear,
                           Callback donecallback = {}, Token token = {}) {
        return DOScaleAsync(target, startScale, endScale, time, curve, std::move(donecallback),
                            token);
    }
    static Task DOColorAsync(Engine::Image* image, Engine::Color startColor, Engine::Color endColor,
                             float time, ETweenCurveType curve = ETweenCurveType::Linear,
                             Callback donecallback = {}, Token token = {});
    static Task DOTextColorAsync(Engine::Text* tmp, Util::Color32 startColor,
                                 Util::Color32 endColor, float time,
                                 ETweenCurveType curve = ETweenCurveType::Linear,
                                 Callback donecallback = {}, Token token = {});
    static Task DOSizeDeltaAsync(Engine::RectTransform* target, Vector2 startSize, Vector2 endSize,
                                 float time, ETweenCurveType curve = ETweenCurveType::Linear,
                                 Callback donecallback = {}, Token token = {});
    // No target: onUpdate gets each value, then the end value; unscaled time.
    static Task DOFloatAsync(float startValue, float endValue, float time,
                             ETweenCurveType curve = ETweenCurveType::Linear,
                             ValueCallback onUpdate = {}, Callback onComplete = {},
                             Token token = {});
    static Task FloatAsync(float startValue, float endValue, float time,
                           ETweenCurveType curve = ETweenCurveType::Linear,
                           ValueCallback onUpdate = {}, Callback onComplete = {},
                           Token token = {}) {
        return DOFloatAsync(startValue, endValue, time, curve, std::move(onUpdate),
                            std::move(onComplete), token);
    }

    // Cancels the source's tweens (they stop at their next frame). The
    // smart-pointer forms also let the source go; a null source does nothing.
    static void StopTween(Engine::CancellationTokenSource* source);
    static void StopTween(std::shared_ptr<Engine::CancellationTokenSource>& source);
    static void StopTween(std::unique_ptr<Engine::CancellationTokenSource>& source);

    // The tween-stop handlers: kept here, raised by nothing.
    static Engine::EventToken RegisterOnTweenStop(std::function<void()> callback);
    static bool UnregisterOnTweenStop(Engine::EventToken callback);
    static size_t TweenStopHandlerCount();

private:
    static Engine::Event<void()>& OnTweenStopped();
};

namespace detail {

// The curve of a type, read from the curve table as the tween starts. A table
// that cannot be read fails the tween's task, as any failure of a running
// tween does, rather than the call that started it.
struct CurveAtStart {
    Engine::AnimationCurve curve;
    std::exception_ptr failure;
};
CurveAtStart ReadCurve(ETweenCurveType curveType);

// The frame loops of TweenRun.h, given the curve's type.
template <TweenProperty Property>
Engine::Task<void> RunTimed(Property property, TimedRun run, ETweenCurveType curveType,
                            Callback done, Engine::CancellationToken token) {
    CurveAtStart start = ReadCurve(curveType);
    if (start.failure)
        return Engine::Task<void>::FromException(start.failure);
    return RunTimed(std::move(property), run, std::move(start.curve), std::move(done), token);
}

template <TweenProperty Property>
Engine::Task<void> RunBySpeed(Property property, float distance, float speed, bool setsStart,
                              ETweenCurveType curveType, Callback done,
                              Engine::CancellationToken token) {
    CurveAtStart start = ReadCurve(curveType);
    if (start.failure)
        return Engine::Task<void>::FromException(start.failure);
    return RunBySpeed(std::move(property), distance, speed, setsStart, std::move(start.curve),
                      std::move(done), token);
}

}  // namespace detail

template <class Body>
Engine::Task<void> DoTween::DORigidBodyMoveAsyncSppedBase(Body* rb, Vector3 startPos,
                                                          Vector3 endPos, float speed,
                                                          ETweenCurveType curve,
                                                          Callback donecallback, Token token) {
    return detail::RunBySpeed(detail::BodyMove<Body>{Engine::Ref<Body>(rb), startPos, endPos},
                              Vector3::Distance(startPos, endPos), speed, true, curve,
                              std::move(donecallback), token);
}

}  // namespace Quarn::Tween
