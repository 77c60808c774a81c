#include "presentation/tween/DoTween.h"

#include <cmath>

#include "engine/core/StaticReset.h"

namespace Quarn::Tween {
namespace {

using detail::Factor;
using detail::FrameClock;
using detail::RunCondition;
using detail::TimedRun;
using Engine::AnimationCurve;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

constexpr float RAD_TO_DEG = 57.29578f;
constexpr float MIN_STEP = 0.00001f;
constexpr float MIN_TURN = 0.001f;

TimedRun Timed(float time, RunCondition condition, FrameClock clock = FrameClock::Scaled,
               bool setsStart = true) {
    return TimedRun{time, condition, clock, setsStart};
}

// Shortest-path normalised linear interpolation, the factor clamped to 0..1.
Engine::Quaternion Nlerp(Engine::Quaternion a, Engine::Quaternion b, float t) {
    t = Engine::Mathf::Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    float sign = dot < 0.0f ? -1.0f : 1.0f;
    Engine::Quaternion q{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                         a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t};
    return q.Normalized();
}

float ArcHeight(float at, float height) {
    return ((at * 4.0f) * (1.0f - at)) * height;
}

Vector3 DirectionOf(Vector3 step) {
    float length = step.Magnitude();
    return length > MIN_STEP ? step / length : Vector3();
}

Engine::Quaternion TurnAboutForward(Vector3 direction, float offsetDegrees) {
    float degrees = std::atan2(direction.y, direction.x) * RAD_TO_DEG + offsetDegrees;
    return Engine::Quaternion::AngleAxis(degrees, Vector3::Forward());
}

struct WorldPosition {
    Ref<Engine::Transform> target;
    Vector3 from, to;
    void Start() { target->SetPosition(from); }
    void At(float p, const AnimationCurve& c) {
        target->SetPosition(Vector3::LerpUnclamped(from, to, Factor(c, p)));
    }
    void End() { target->SetPosition(to); }
};

struct AnchoredPosition {
    Ref<Engine::RectTransform> target;
    Vector2 from, to;
    void Start() { target->SetAnchoredPosition(from); }
    void At(float p, const AnimationCurve& c) {
        target->SetAnchoredPosition(Vector2::LerpUnclamped(from, to, Factor(c, p)));
    }
    void End() { target->SetAnchoredPosition(to); }
};

struct SizeDelta {
    Ref<Engine::RectTransform> target;
    Vector2 from, to;
    void Start() { target->SetSizeDelta(from); }
    void At(float p, const AnimationCurve& c) {
        target->SetSizeDelta(Vector2::LerpUnclamped(from, to, Factor(c, p)));
    }
    void End() { target->SetSizeDelta(to); }
};

struct LocalScale {
    Ref<Engine::Transform> target;
    Vector3 from, to;
    void Start() { target->SetLocalScale(from); }
    void At(float p, const AnimationCurve& c) {
        target->SetLocalScale(Vector3::LerpUnclamped(from, to, Factor(c, p)));
    }
    void End() { target->SetLocalScale(to); }
};

struct WorldRotation {
    Ref<Engine::Transform> target;
    Engine::Quaternion from, to;
    void Start() { target->SetRotation(from); }
    void At(float p, const AnimationCurve& c) {
        target->SetRotation(Nlerp(from, to, c.Evaluate(p)));
    }
    void End() { target->SetRotation(to); }
};

struct FillAmount {
    Ref<Engine::Image> target;
    float from, to;
    void Start() { target->fillAmount = from; }
    void At(float p, const AnimationCurve& c) {
        target->fillAmount = from + (to - from) * Factor(c, p);
    }
    void End() { target->fillAmount = to; }
};

template <class G>
struct GraphicColor {
    Ref<G> target;
    Engine::Color from, to;
    void Start() { target->color = from; }
    void At(float p, const AnimationCurve& c) {
        target->color = Engine::Color::LerpUnclamped(from, to, Factor(c, p));
    }
    void End() { target->color = to; }
};

struct PlainValue {
    DoTween::ValueCallback onUpdate;
    float from, to;
    void Start() {}
    void At(float p, const AnimationCurve& c) {
        if (onUpdate)
            onUpdate(from + (to - from) * Factor(c, p));
    }
    void End() {
        if (onUpdate)
            onUpdate(to);
    }
};

// The arc's height follows linear time; only the travel follows the curve.
struct LinearArc {
    Ref<Engine::Transform> target;
    Vector3 from, to;
    float height;
    void Start() {}
    void At(float p, const AnimationCurve& curve) {
        float c = Factor(curve, p);
        Vector3 at = Vector3::LerpUnclamped(from, to, c);
        at.y += ArcHeight(p, height);
        target->SetPosition(at);
    }
    void End() { target->SetPosition(to); }
};

// The arc's height follows the raw curve value; optionally the X axis turns
// along the path.
struct CurveArc {
    Ref<Engine::Transform> target;
    Vector3 from, to;
    float height;
    bool isRotation;
    Vector3 previous;
    void Start() {}
    void At(float p, const AnimationCurve& curve) {
        float b = curve.Evaluate(Engine::Mathf::Clamp01(p));
        Vector3 at = Vector3::LerpUnclamped(from, to, Engine::Mathf::Clamp01(b));
        at.y += ArcHeight(b, height);
        target->SetPosition(at);
        Vector3 direction = DirectionOf(at - previous);
        if (isRotation && direction.SqrMagnitude() > MIN_TURN)
            target->SetRotation(TurnAboutForward(direction, 0.0f));
        previous = at;
    }
    void End() { target->SetPosition(to); }
};

// The same arc by travelled distance; the Y axis turns toward a point a
// little further along.
struct SpeedArc {
    Ref<Engine::Transform> target;
    Vector3 from, to;
    float height;
    void Start() {}
    Vector3 PointAt(float raw) const {
        Vector3 at = Vector3::LerpUnclamped(from, to, Engine::Mathf::Clamp01(raw));
        at.y += ArcHeight(raw, height);
        return at;
    }
    void At(float t, const AnimationCurve& curve) {
        Vector3 here = PointAt(curve.Evaluate(t));
        target->SetPosition(here);
        Vector3 ahead = PointAt(curve.Evaluate(Engine::Mathf::Clamp01(t + 0.01f)));
        Vector3 direction = DirectionOf(ahead - here);
        if (direction.SqrMagnitude() > MIN_TURN)
            target->SetRotation(TurnAboutForward(direction, -90.0f));
    }
    void End() { target->SetPosition(to); }
};

}  // namespace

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

Engine::Task<void> DoTween::DOMoveAsyncUnscaleTime(Engine::RectTransform* target, Vector2 startPos,
                                                   Vector2 endPos, float time,
                                                   ETweenCurveType curve, Callback donecallback,
                                                   Token token) {
    return detail::RunTimed(AnchoredPosition{Ref<Engine::RectTransform>(target), startPos, endPos},
                            Timed(time, RunCondition::UntilPast, FrameClock::Unscaled), curve,
                            std::move(donecallback), token);
}

Engine::Task<void> DoTween::DOMoveAsyncSpeedBase(Engine::Transform* target, Vector3 startPos,
                                                 Vector3 endPos, float speed, ETweenCurveType curve,
                                                 Callback donecallback, Token token) {
    return detail::RunBySpeed(WorldPosition{Ref<Engine::Transform>(target), startPos, endPos},
                              Vector3::Distance(startPos, endPos), speed, true, curve,
                              std::move(donecallback), token);
}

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

Engine::Task<void> DoTween::DOParabolicMoveTimeBaseAsync(Engine::Transform* target,
                                                         Vector3 startPos, Vector3 endPos,
                                                         float time, float height,
                                                         ETweenCurveType curve,
                                                         Callback donecallback, Token token) {
    return detail::RunTimed(LinearArc{Ref<Engine::Transform>(target), startPos, endPos, height},
                            Timed(time, RunCondition::UntilReached, FrameClock::Scaled, false),
                            curve, std::move(donecallback), token);
}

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

Engine::Task<void> DoTween::DOMoveAlongParabola_SpeedBaseAsync(Engine::Transform* tf, Vector3 start,
                                                               Vector3 end, float height,
                                                               float speed, ETweenCurveType curve,
                                                               Callback doneCallback, Token token) {
    return detail::RunBySpeed(SpeedArc{Ref<Engine::Transform>(tf), start, end, height},
                              Vector3::Distance(start, end), speed, false, curve,
                              std::move(doneCallback), token);
}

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

Engine::Task<void> DoTween::DOFloatAsync(float startValue, float endValue, float time,
                                         ETweenCurveType curve, ValueCallback onUpdate,
                                         Callback onComplete, Token token) {
    return detail::RunTimed(PlainValue{std::move(onUpdate), startValue, endValue},
                            Timed(time, RunCondition::UntilReached, FrameClock::Unscaled, false),
                            curve, std::move(onComplete), token);
}

void DoTween::StopTween(Engine::CancellationTokenSource* source) {
    if (source != nullptr)
        source->Cancel();
}

void DoTween::StopTween(std::shared_ptr<Engine::CancellationTokenSource>& source) {
    StopTween(source.get());
    source.reset();
}

void DoTween::StopTween(std::unique_ptr<Engine::CancellationTokenSource>& source) {
    StopTween(source.get());
    source.reset();
}

Engine::EventToken DoTween::RegisterOnTweenStop(std::function<void()> callback) {
    return OnTweenStopped().Add(std::move(callback));
}

bool DoTween::UnregisterOnTweenStop(Engine::EventToken callback) {
    return OnTweenStopped().Remove(callback);
}

size_t DoTween::TweenStopHandlerCount() {
    return OnTweenStopped().Count();
}

Engine::Event<void()>& DoTween::OnTweenStopped() {
    static Engine::Event<void()> handlers;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::StaticReset::Register("DoTween._onTweenStopped", [] {
            handlers.Clear();
            resetRegistered = false;
        });
    }
    return handlers;
}

}  // namespace Quarn::Tween
