/*
 * Checks the lookup of game settings by key, with values held as text and converted when asked
 * for. Loading takes two steps, first the table rows and then LoadConfigData, which builds the
 * lookup from them; until the second step a key counts as missing. A missing key is logged as an
 * error and reads as zero or empty text, while a value that is no number reads as zero without an
 * error.
 */
#include <gtest/gtest.h>

#include "framework/data/ConfigValues.h"
#include "framework/data/rows/ConfigData.h"
#include "tests/framework/data/TableTestSupport.h"

namespace {

using namespace TableTests;
using Vexil::Mendro::ConfigData;
using Vexil::Mendro::ConfigValues;

class ConfigValuesTest : public TablesTest {
protected:
    // The table must be loaded first, as LoadConfigData takes its values from the rows present at
    // that moment.
    void LoadConfig(const char* rows) {
        LoadPlain<ConfigData>(rows);
        ConfigValues::LoadConfigData();
    }
};

struct IntCase {
    const char* value;
    int expected;
};

class IntValues : public ConfigValuesTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IntValues, AreWholeDecimalNumbersOrZero) {
    std::string rows =
        std::string(R"([{"ID": "STAMINA_MAX", "value": ")") + GetParam().value + "\"}]";
    LoadConfig(rows.c_str());
    EXPECT_EQ(ConfigValues::GetIntValue("STAMINA_MAX"), GetParam().expected);
    EXPECT_TRUE(Errors().empty());
}

// The whole text must be an integer: 30.5 and 3x give 0 rather than 30 and 3. Surrounding spaces
// are allowed, and one past the int limit gives 0 instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(Texts, IntValues,
                         ::testing::Values(IntCase{"30", 30}, IntCase{"30.5", 0}, IntCase{"", 0},
                                           IntCase{"-4", -4}, IntCase{" 12 ", 12},
                                           IntCase{"2147483648", 0}, IntCase{"3x", 0}));

TEST_F(ConfigValuesTest, FloatValuesUseAFullStop) {
    LoadConfig(R"([{"ID": "AD_REWARD_AMOUNT", "value": "1.5"}, {"ID": "BAD", "value": "1,5"}])");
    EXPECT_FLOAT_EQ(ConfigValues::GetFloatValue("AD_REWARD_AMOUNT"), 1.5f);
    // The comma does not end the number early; the value is 0 and not 1.
    EXPECT_FLOAT_EQ(ConfigValues::GetFloatValue("BAD"), 0.0f);
    EXPECT_EQ(ConfigValues::GetValue("AD_REWARD_AMOUNT"), "1.5");
}

TEST_F(ConfigValuesTest, MissingKeyIsLoggedOnceAndReadsAsZero) {
    LoadConfig(R"([{"ID": "STAMINA_MAX", "value": "30"}])");
    EXPECT_EQ(ConfigValues::GetIntValue("MERGE_COUNT"), 0);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Config key not found: MERGE_COUNT"}));
    EXPECT_EQ(ConfigValues::GetValue("MERGE_COUNT"), "");
    EXPECT_FLOAT_EQ(ConfigValues::GetFloatValue("MERGE_COUNT"), 0.0f);
}

TEST_F(ConfigValuesTest, EveryKeyIsMissingBeforeTheValuesAreLoaded) {
    // Rows without the second step, so the lookup is still empty although the table holds the key.
    LoadPlain<ConfigData>(R"([{"ID": "STAMINA_MAX", "value": "30"}])");
    EXPECT_EQ(ConfigValues::GetIntValue("STAMINA_MAX"), 0);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Config key not found: STAMINA_MAX"}));
    ConfigValues::LoadConfigData();
    EXPECT_EQ(ConfigValues::GetIntValue("STAMINA_MAX"), 30);
}

TEST_F(ConfigValuesTest, ARepeatedKeyLosesTheWholeTable) {
    LoadConfig(R"([{"ID": "STAMINA_MAX", "value": "30"}, {"ID": "STAMINA_MAX", "value": "40"},
                  {"ID": "MERGE_COUNT", "value": "3"}])");
    // Neither the first nor the last duplicate wins, and unrelated keys of the same table are lost
    // with it.
    EXPECT_EQ(ConfigValues::GetIntValue("MERGE_COUNT"), 0);
    EXPECT_EQ(ConfigValues::GetIntValue("STAMINA_MAX"), 0);
}

TEST_F(ConfigValuesTest, LoadingAgainReplacesTheValues) {
    LoadConfig(R"([{"ID": "A", "value": "1"}])");
    LoadConfig(R"([{"ID": "B", "value": "2"}])");
    EXPECT_EQ(ConfigValues::GetIntValue("B"), 2);
    // The second load starts afresh instead of merging, so a key it lacks is gone.
    EXPECT_EQ(ConfigValues::GetIntValue("A"), 0);
}

}  // namespace
