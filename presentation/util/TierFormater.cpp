/*
 * Turns a tier number into its label and its colour through two fixed tables. Tiers count from 1
 * and the tables from 0, so the range is checked before 1 is subtracted.
 */
#include "presentation/util/TierFormater.h"

#include <array>
#include <string_view>

namespace Quarn::Util {
namespace {

constexpr std::array<std::string_view, 5> ROMAN{"I", "II", "III", "IV", "V"};
constexpr std::array<Color32, 4> TIER_COLORS{TierFormater::COLOR_TIER_1, TierFormater::COLOR_TIER_2,
                                             TierFormater::COLOR_TIER_3,
                                             TierFormater::COLOR_TIER_4};

}  // namespace

std::string TierFormater::FormatTierRomanNumerals(int32_t tier) {
    if (tier >= 1 && tier <= static_cast<int32_t>(ROMAN.size()))
        return std::string(ROMAN[static_cast<size_t>(tier - 1)]);
    return std::to_string(tier);
}

Color32 TierFormater::FormatTierColor(int32_t tier) {
    // This table is one shorter than ROMAN: tier 5 reads "V" but takes tier 1's colour.
    if (tier >= 1 && tier <= static_cast<int32_t>(TIER_COLORS.size()))
        return TIER_COLORS[static_cast<size_t>(tier - 1)];
    return COLOR_TIER_1;
}

}  // namespace Quarn::Util
