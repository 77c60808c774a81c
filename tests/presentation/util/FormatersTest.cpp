/*
 * Checks the text and colour helpers by calling their static functions with fixed inputs and
 * comparing the results. Number cases sit in small tables, and the failing number is streamed into
 * the message so that a broken row can be told from its neighbours. Nothing is shared between the
 * tests, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "presentation/util/CurrencyFormater.h"
#include "presentation/util/TierFormater.h"

namespace PresentationTests {
namespace {

using Quarn::Util::CurrencyFormater;
using Quarn::Util::TierFormater;

struct Amount {
    double number;
    const char* text;
};

TEST(CurrencyFormater, ShortensFromAThousandWithOneDecimal) {
    // The 1250 row fixes how ties round: 1.25 becomes 1.3, away from zero. T is the last suffix,
    // so 5e15 grows in digits instead, and -5000 stays plain because it is below a thousand.
    const Amount cases[] = {
        {0, "0"},
        {999, "999"},
        {999.4, "999"},
        {1234, "1.2K"},
        {1250, "1.3K"},
        {1500000, "1.5M"},
        {2000000000000.0, "2.0T"},
        {3.5e9, "3.5B"},
        {5e15, "5000.0T"},
        {-5000, "-5000"},
    };
    for (const Amount& c : cases)
        EXPECT_EQ(CurrencyFormater::FormatNumber(c.number), c.text) << c.number;
}

// The suffix is picked on the unrounded number, so just below a threshold
// the rounded value shows four digits before it.
TEST(CurrencyFormater, PicksTheSuffixBeforeItRounds) {
    // 999950 / 1000 is 999.95, which rounds up to 1000.0 but keeps its K; 999949 gives 999.949 and
    // rounds down to 999.9.
    const Amount cases[] = {
        {999.6, "1000"},    {999999, "1000.0K"},    {999950, "1000.0K"},
        {999949, "999.9K"}, {999999999, "1000.0M"}, {999960000000.0, "1000.0B"},
        {1000, "1.0K"},     {1000000, "1.0M"},
    };
    for (const Amount& c : cases)
        EXPECT_EQ(CurrencyFormater::FormatNumber(c.number), c.text) << c.number;
}

TEST(TierFormater, RomanNumeralsOneToFiveAndDecimalOtherwise) {
    const char* expected[] = {"0", "I", "II", "III", "IV", "V", "6"};
    for (int tier = 0; tier <= 6; ++tier)
        EXPECT_EQ(TierFormater::FormatTierRomanNumerals(tier), expected[tier]);
    // A negative tier takes the decimal branch like 0 and 6 do.
    EXPECT_EQ(TierFormater::FormatTierRomanNumerals(-3), "-3");
}

TEST(TierFormater, ColoursOfTiersOneToFourAndTierOnesOtherwise) {
    EXPECT_EQ(TierFormater::FormatTierColor(1), TierFormater::COLOR_TIER_1);
    EXPECT_EQ(TierFormater::FormatTierColor(2), TierFormater::COLOR_TIER_2);
    EXPECT_EQ(TierFormater::FormatTierColor(3), TierFormater::COLOR_TIER_3);
    EXPECT_EQ(TierFormater::FormatTierColor(4), TierFormater::COLOR_TIER_4);
    // Both ends outside 1 to 4 fall back to the first tier's colour.
    EXPECT_EQ(TierFormater::FormatTierColor(5), TierFormater::COLOR_TIER_1);
    EXPECT_EQ(TierFormater::FormatTierColor(0), TierFormater::COLOR_TIER_1);
    EXPECT_EQ(TierFormater::COLOR_TIER_3, Quarn::Util::Color32(255, 154, 55, 255));
}

}  // namespace
}  // namespace PresentationTests
