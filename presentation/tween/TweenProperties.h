/*
 * Turns a tween's progress into a position, size, rotation, colour or plain number. Most At
 * methods pass progress through the curve, clamp the result to 0..1 and blend between from and to;
 * the arcs add a height to y on top. End applies the target value without the curve, so a tween
 * finishes exactly even if its curve does not end at 1. Types with an empty Start write nothing
 * until the first At or End.
 */
#pragma once
// What each tween writes per frame: one property object per kind of target,
// holding a weak reference to its target and the values between which it
// moves. The frame loops of TweenRun.h call them through the TweenProperty
// contract; a target destroyed meanwhile fails the read of its reference.
#include <cmath>
#include <functional>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "presentation/tween/TweenRun.h"

namespace Quarn::Tween::detail {

using Engine::AnimationCurve;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

constexpr float RAD_TO_DEG = 57.29578f;
constexpr float MIN_STEP = 0.00001f;
// Compared with the squared length of a DirectionOf result, which is about 1 or exactly 0, so it
// only separates a direction from none.
constexpr float MIN_TURN = 0.001f;

// Shortest-path normalised linear interpolation, the factor clamped to 0..1.
inline Engine::Quaternion Nlerp(Engine::Quaternion a, Engine::Quaternion b, float t) {
    t = Engine::Mathf::Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation; a negative dot means b lies on the far
    // side, so its negative is blended instead.
    float sign = dot < 0.0f ? -1.0f : 1.0f;
    Engine::Quaternion q{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                         a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t};
    // Blending components shortens the result: halfway between two unit quaternions with dot 0 the
    // length is about 0.71.
    return q.Normalized();
}

// A parabola that is 0 at both ends and peaks in the middle: at 0.25 it gives 0.75 * height, at
// 0.5 the full height. Outside 0..1 it turns negative, about -0.44 * height at 1.1.
inline float ArcHeight(float at, float height) {
    return ((at * 4.0f) * (1.0f - at)) * height;
}

// Steps too short to divide by reliably give the default vector, which callers take as no
// direction and keep the current rotation.
inline Engine::Vector3 DirectionOf(Engine::Vector3 step) {
    float length = step.Magnitude();
    return length > MIN_STEP ? step / length : Vector3();
}

// The angle is measured in the XY plane from the X axis: direction (0, 1) gives 90 degrees, and 0
// with an offset of -90.
inline Engine::Quaternion TurnAboutForward(Vector3 direction, float offsetDegrees) {
    float degrees = std::atan2(direction.y, direction.x) * RAD_TO_DEG + offsetDegrees;
    return Engine::Quaternion::AngleAxis(degrees, Vector3::Forward());
}

struct WorldPosition {
    Ref<Engine::Transform> target;
    Vector3 from, to;
    void Start() { target->SetPosition(from); }
    void At(float p, const AnimationCurve& c) {
        // Factor clamps, so the unclamped blend stays between the end points; a curve value of 1.2
        // shows the same position as 1.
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
        // The raw curve value is enough here, since Nlerp clamps its factor itself.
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

// Fits any G with a color member that accepts an Engine::Color.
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

// Reports the value to a callback, not to a target. With a run time of 0 the callback gets only
// the end value, and an empty callback is skipped.
struct PlainValue {
    std::function<void(float)> onUpdate;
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
        // With progress 0.5 and a curve value of 0.25, the target is a quarter of the way along
        // but at full height.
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
    // The position of the preceding pass, from which the direction of travel is taken. Start does
    // not set it, so the creator's value decides the direction of the first pass.
    Vector3 previous;
    void Start() {}
    void At(float p, const AnimationCurve& curve) {
        float b = curve.Evaluate(Engine::Mathf::Clamp01(p));
        Vector3 at = Vector3::LerpUnclamped(from, to, Engine::Mathf::Clamp01(b));
        // Uses the unclamped value while the travel is clamped: a curve that overshoots to 1.1
        // holds the target at the end point and dips it below by about 0.44 * height.
        at.y += ArcHeight(b, height);
        target->SetPosition(at);
        Vector3 direction = DirectionOf(at - previous);
        if (isRotation && direction.SqrMagnitude() > MIN_TURN)
            target->SetRotation(TurnAboutForward(direction, 0.0f));
        // Updated only after the direction has been taken; earlier, the step would be zero and the
        // target would never turn.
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
    // Used for both the current point and the one ahead, so the two lie on the same arc and their
    // difference follows its slope.
    Vector3 PointAt(float raw) const {
        Vector3 at = Vector3::LerpUnclamped(from, to, Engine::Mathf::Clamp01(raw));
        at.y += ArcHeight(raw, height);
        return at;
    }
    void At(float t, const AnimationCurve& curve) {
        Vector3 here = PointAt(curve.Evaluate(t));
        target->SetPosition(here);
        // Looks 0.01 of the progress ahead, clamped at the end: from 0.995 it looks to 1. If both
        // points coincide, the rotation stays as it is.
        Vector3 ahead = PointAt(curve.Evaluate(Engine::Mathf::Clamp01(t + 0.01f)));
        Vector3 direction = DirectionOf(ahead - here);
        if (direction.SqrMagnitude() > MIN_TURN)
            target->SetRotation(TurnAboutForward(direction, -90.0f));
    }
    void End() { target->SetPosition(to); }
};

// Moves a body in the plane, dropping z. Start places it with SetPosition, whereas the later
// writes, the end value included, go through MovePosition.
template <class Body>
struct BodyMove {
    Engine::Ref<Body> body;
    Engine::Vector3 from, to;
    void Start() { body->SetPosition(Engine::Vector2(from.x, from.y)); }
    void At(float progress, const Engine::AnimationCurve& curve) {
        Engine::Vector3 p = Engine::Vector3::LerpUnclamped(from, to, Factor(curve, progress));
        body->MovePosition(Engine::Vector2(p.x, p.y));
    }
    void End() { body->MovePosition(Engine::Vector2(to.x, to.y)); }
};

}  // namespace Quarn::Tween::detail
