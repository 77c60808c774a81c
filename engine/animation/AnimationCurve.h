#pragma once
// Keyframed curves: cubic Hermite segments between keys of time, value and
// in and out tangents. Before the first key and after the last the curve
// holds that key's value.
#include <vector>

#include "engine/platform/Json.h"

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0.0f, float out = 0.0f)
        : time(t), value(v), inTangent(in), outTangent(out) {}
    constexpr bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line through (t0, v0) and (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    size_t Length() const { return _keys.size(); }
    // Inserts the key in time order; returns its index.
    size_t AddKey(const Keyframe& key);

private:
    std::vector<Keyframe> _keys;
};

// A key is an object {"time", "value", "inTangent", "outTangent"} or an array
// [time, value, inTangent, outTangent] (tangents optional, 0). A curve is its
// list of keys, or an object with "keys".
void from_json(const Json& j, Keyframe& key);
void from_json(const Json& j, AnimationCurve& curve);

}  // namespace Engine
