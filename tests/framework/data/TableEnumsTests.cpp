/*
 * Checks the conversions between table enumeration values, their names and their numbers, which
 * loading relies on to read enumeration cells. The names must match the spelling in the data, odd
 * ones included, because renaming a member would change which cells parse.
 */
#include <gtest/gtest.h>

#include "framework/data/TableEnums.h"

namespace {

using namespace Vexil::Mendro;
using Vexil::Util::DataControl::EnumName;
using Vexil::Util::DataControl::EnumNames;
using Vexil::Util::DataControl::EnumText;
using Vexil::Util::DataControl::ParseEnumName;
using Vexil::Util::DataControl::ParseEnumText;

TEST(TableEnums, NamesAreSpelledAsTheDataSpellsThem) {
    EXPECT_EQ(EnumName(EUnit::Granade), "Granade");
    EXPECT_EQ(EnumName(EUnit::Walker_Bucket), "Walker_Bucket");
    EXPECT_EQ(EnumName(EVFX::Explosion_small), "Explosion_small");
    EXPECT_EQ(EnumName(EBuff::Unit_Max_HP), "Unit_Max_HP");
    EXPECT_EQ(EnumName(ESFX::Explosion_Molotov), "Explosion_Molotov");
    EXPECT_EQ(EnumName(EUpgradePanel::ResearchSpeed), "ResearchSpeed");
}

TEST(TableEnums, ValuesRunFromZeroWithoutGaps) {
    // The name count is paired with the value of the last member: 30 distinct names ending at 29
    // leave no room for a gap. Inserting a member shifts the later numbers, and tables may store
    // numbers.
    EXPECT_EQ(EnumNames<EUnit>().size(), 30u);
    EXPECT_EQ(static_cast<int>(EUnit::Boxer), 29);
    EXPECT_EQ(EnumNames<EVFX>().size(), 22u);
    EXPECT_EQ(static_cast<int>(EVFX::Explosion_big), 21);
    EXPECT_EQ(EnumNames<ESFX>().size(), 37u);
    EXPECT_EQ(static_cast<int>(ESFX::Explosion_Molotov), 36);
    EXPECT_EQ(EnumNames<EBuff>().size(), 12u);
    EXPECT_EQ(static_cast<int>(EBuff::Hero_HP_Regen), 11);
    EXPECT_EQ(EnumNames<ETier>().size(), 8u);
    EXPECT_EQ(EnumNames<EAbility>().size(), 13u);
}

TEST(TableEnums, TextOfAValueWithoutMemberIsItsNumber) {
    // For a value without a member, EnumText falls back to the digits, while EnumName gives an
    // empty text.
    EXPECT_EQ(EnumText(static_cast<ECurrency>(9)), "9");
    EXPECT_EQ(EnumText(ECurrency::Stamina), "Stamina");
    EXPECT_EQ(EnumName(static_cast<ECurrency>(-1)), "");
}

TEST(TableEnums, ParsingPrefersTheExactSpellingAndAcceptsNumbers) {
    // The flag turns on matching without regard to case. ParseEnumText also takes digits, so "22"
    // is Hound, but a name with a digit added is neither form.
    EXPECT_EQ(ParseEnumName<EUnit>("hound", false), std::nullopt);
    EXPECT_EQ(ParseEnumName<EUnit>("hound", true), EUnit::Hound);
    EXPECT_EQ(ParseEnumText<EUnit>("22"), EUnit::Hound);
    EXPECT_EQ(ParseEnumText<EUnit>("Hound2"), std::nullopt);
    EXPECT_EQ(ParseEnumText<EUnit>(""), std::nullopt);
}

}  // namespace
