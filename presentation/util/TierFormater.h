#pragma once
// How a unit's tier reads on cards and labels.
#include <cstdint>
#include <string>

#include "presentation/util/Color32.h"

namespace Quarn::Util {

class TierFormater {
public:
    static constexpr Color32 COLOR_TIER_1{89, 163, 228, 255};
    static constexpr Color32 COLOR_TIER_2{163, 89, 255, 255};
    static constexpr Color32 COLOR_TIER_3{255, 154, 55, 255};
    static constexpr Color32 COLOR_TIER_4{255, 68, 108, 255};

    // "I" to "V" for 1 to 5; any other tier as decimal text.
    static std::string FormatTierRomanNumerals(int32_t tier);
    // The colour of tiers 1 to 4; any other tier gets tier 1's.
    static Color32 FormatTierColor(int32_t tier);
};

}  // namespace Quarn::Util
