/*
 * Stores keys sorted by time and interpolates between neighbours. The constructor and AddKey keep
 * that order, which Evaluate's binary search relies on; the JSON readers build a curve through the
 * same constructor.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Blends both values and tangents with the cubic Hermite weights. Tangents are slopes per unit of
// time, so they are scaled by the span. Halfway between values 0 and 10 over a span of 2, both
// tangents 5: 0 + 1.25 + 5 - 1.25 = 5.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    float span = b.time - a.time;
    if (span <= 0.0f)
        return b.value;
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float ReadNumber(const Json& j, const char* what) {
    if (!j.is_number())
        throw std::runtime_error(std::string("a key's ") + what + " must be a number, not " +
                                 j.dump());
    return j.get<float>();
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order, which decides the value at that time.
    std::stable_sort(_keys.begin(), _keys.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times have no slope; 0 avoids the division by zero.
    float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe(t0, v0, slope, slope), Keyframe(t1, v1, slope, slope)});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0.0f;
    if (time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;
    // Finds the first key later than `time`, and the clamps above leave a key on both sides. With
    // keys at 0, 1, 1 and 2, time 1 starts from the second key at 1, so a doubled key makes a
    // step.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), Keyframe(time, 0.0f), EarlierThan);
    return Hermite(*(next - 1), *next, time);
}

size_t AnimationCurve::AddKey(const Keyframe& key) {
    // A key with an existing time goes after its equals: adding time 1 to keys at 0, 1 and 2
    // returns index 2.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key, EarlierThan);
    auto inserted = _keys.insert(at, key);
    return static_cast<size_t>(inserted - _keys.begin());
}

void from_json(const Json& j, Keyframe& key) {
    if (j.is_array()) {
        // Tangents are filled from the left: [1, 5, 2] has an inTangent of 2 and an outTangent of
        // 0.
        if (j.size() < 2 || j.size() > 4)
            throw std::runtime_error("a key is [time, value, inTangent, outTangent], not " +
                                     j.dump());
        key.time = ReadNumber(j[0], "time");
        key.value = ReadNumber(j[1], "value");
        key.inTangent = j.size() > 2 ? ReadNumber(j[2], "inTangent") : 0.0f;
        key.outTangent = j.size() > 3 ? ReadNumber(j[3], "outTangent") : 0.0f;
        return;
    }
    if (!j.is_object() || !j.contains("time") || !j.contains("value"))
        throw std::runtime_error("a key needs a time and a value: " + j.dump());
    key.time = ReadNumber(j["time"], "time");
    key.value = ReadNumber(j["value"], "value");
    key.inTangent = j.contains("inTangent") ? ReadNumber(j["inTangent"], "inTangent") : 0.0f;
    key.outTangent = j.contains("outTangent") ? ReadNumber(j["outTangent"], "outTangent") : 0.0f;
}

void from_json(const Json& j, AnimationCurve& curve) {
    // An object without "keys" falls through as itself and is refused by the array check.
    const Json& keys = j.is_object() && j.contains("keys") ? j["keys"] : j;
    if (!keys.is_array())
        throw std::runtime_error("a curve is a list of keys, not " + j.dump());
    std::vector<Keyframe> read;
    for (const auto& k : keys)
        read.push_back(k.get<Keyframe>());
    // Assigned last, so a bad key throws before `curve` is changed.
    curve = AnimationCurve(std::move(read));
}

}  // namespace Engine
