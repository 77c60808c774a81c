#pragma once
// A curve-set asset: named keyframed curves, authored together, e.g. the
// easing curves of the tweens. JSON: {"curves": {"Name": <curve>, ...}}.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/assets/Asset.h"
#include "engine/platform/Json.h"

namespace Engine {

class CurveSet : public Asset {
public:
    // Null when the set has no curve of that name.
    const AnimationCurve* Find(std::string_view name) const;
    // In authored order.
    const std::vector<std::pair<std::string, AnimationCurve>>& Curves() const { return _curves; }
    void Add(std::string name, AnimationCurve curve);

    // Throws with the reason (and the curve's name) when the JSON is not a set.
    static CurveSet FromJson(const Json& document);

private:
    std::vector<std::pair<std::string, AnimationCurve>> _curves;
};

}  // namespace Engine
