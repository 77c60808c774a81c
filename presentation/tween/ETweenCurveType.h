#pragma once
// The named curves every tween follows; the numbers are those of the curve
// assets, which name a curve either way.
#include <array>
#include <cstdint>
#include <string_view>

#include "framework/data/EnumNames.h"

namespace Quarn::Tween {

enum class ETweenCurveType : int32_t {
    Linear = 0,
    EaseInSine = 1,
    EaseOutSine = 2,
    EaseInQuint = 3,
    EaseOutQuint = 4,
    AppleParabola = 5,
    CreateApple = 6,
    ShineCurve = 7,
};

// Exact member names, for the curve asset's data.
bool TryParseEnumName(std::string_view name, ETweenCurveType& out);

}  // namespace Quarn::Tween

namespace Vexil::Util::DataControl {

template <>
struct EnumNameTable<Quarn::Tween::ETweenCurveType> {
    static constexpr std::string_view TYPE_NAME = "ETweenCurveType";
    static constexpr std::array<std::string_view, 8> NAMES{
        "Linear",       "EaseInSine",    "EaseOutSine", "EaseInQuint",
        "EaseOutQuint", "AppleParabola", "CreateApple", "ShineCurve"};
};

}  // namespace Vexil::Util::DataControl
