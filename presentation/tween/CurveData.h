#pragma once
// One named curve as authored content: the curve a tween of that name
// follows. JSON: {"type": "EaseOutSine" (or its number), "curve": <curve>}.
#include "engine/animation/AnimationCurve.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/platform/Json.h"
#include "presentation/tween/ETweenCurveType.h"

namespace Quarn::Tween {

class CurveData : public Engine::SettingsAsset {
public:
    CurveData() = default;
    CurveData(ETweenCurveType type, Engine::AnimationCurve curve)
        : _type(type), _animationCurve(std::move(curve)) {}

    ETweenCurveType Type() const { return _type; }
    const Engine::AnimationCurve& AnimationCurve() const { return _animationCurve; }

private:
    friend void from_json(const Engine::Json& j, CurveData& data);

    ETweenCurveType _type = ETweenCurveType::Linear;
    Engine::AnimationCurve _animationCurve;
};

// Throws std::runtime_error naming what is wrong.
void from_json(const Engine::Json& j, CurveData& data);

}  // namespace Quarn::Tween
