// The unit profiles cached from the unit rows once the tables are loaded.
#include <gtest/gtest.h>

#include "framework/data/rows/UnitData.h"
#include "game/units/UnitDataExtension.h"
#include "tests/framework/data/TableTestSupport.h"

namespace {

using namespace TableTests;
using namespace Vexil::Mendro;

// Loads unit rows from JSON, has them cached as profiles, and reads them back by unit and class.
// The order matters: rows are loaded first, CachingData then builds the profiles, and a lookup
// before that finds nothing. Profiles are found by the pair of unit and class, while the prefab
// key is found by the unit alone. A missing profile comes back as a null pointer and a missing key
// as an empty optional.
class UnitDataExtensionTest : public TablesTest {};

TEST_F(UnitDataExtensionTest, UnitProfileCarriesEveryColumnOfItsRow) {
    // Leaves out the attack radius and the maximum hit count, so the same row also shows what
    // absent columns become.
    LoadPlain<UnitData>(
        R"([{"ID": 1001, "EUnit": "Vagabond", "Name": "유닛_방랑자", "EClass": "Normal",
        "EUnitType": "Melee", "Ability": "{3, 4}", "prefab_key": "Unit_Vagabond",
        "ESFX": "Attack_Bat", "EVFX": "Slash_Hit", "health": 15, "move_speed": 1.25,
        "attack_damage": 4, "attack_range": 0.75, "attack_delay": 1.5, "attack_stay_time": 0.5,
        "create_cost": 10, "ECurrency": "Diamond", "buy_price": 300, "drop_coin": 2}])");
    UnitDataExtension::CachingData();
    auto profile = UnitDataExtension::GetUnitData(EUnit::Vagabond, EClass::Normal);
    // Stops the test on a null profile, which every line below would dereference.
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->AttackVFX(), EVFX::Slash_Hit);
    EXPECT_EQ(profile->AttackSFX(), ESFX::Attack_Bat);
    EXPECT_EQ(profile->Health(), 15);
    EXPECT_FLOAT_EQ(profile->Speed(), 1.25f);
    EXPECT_EQ(profile->AttackDamage(), 4);
    EXPECT_FLOAT_EQ(profile->AttackRange(), 0.75f);
    // No column was given for this or for the hit count below; both read as zero and the row is
    // still accepted.
    EXPECT_FLOAT_EQ(profile->AttackRadius(), 0.0f);
    EXPECT_EQ(profile->MaxHitCount(), 0);
    EXPECT_FLOAT_EQ(profile->AttackDelay(), 1.5f);
    EXPECT_FLOAT_EQ(profile->AttackStayTime(), 0.5f);
    EXPECT_EQ(profile->ID(), 1001);
    EXPECT_EQ(profile->Name(), "유닛_방랑자");
    // The row holds the ability list as one text, "{3, 4}", and the profile returns it as the two
    // numbers.
    EXPECT_EQ(profile->AbilityIds(), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(profile->Unit(), EUnit::Vagabond);
    EXPECT_EQ(profile->Tier(), EClass::Normal);
    EXPECT_EQ(profile->Cost(), 10);
    EXPECT_EQ(profile->BuyCurrency(), ECurrency::Diamond);
    EXPECT_EQ(profile->BuyPrice(), 300);
    EXPECT_EQ(profile->DropCoin(), 2);
    EXPECT_EQ(UnitDataExtension::GetUnitAddressableKey(EUnit::Vagabond), "Unit_Vagabond");
}

TEST_F(UnitDataExtensionTest, FirstRowOfAUnitAndClassWins) {
    // The first two rows clash on Walker and Elite. The third shares only the unit, so it gets a
    // profile of its own, and it carries no prefab key.
    LoadPlain<UnitData>(R"([{"ID": 1, "EUnit": "Walker", "EClass": "Elite", "health": 40,
                             "prefab_key": "first"},
                            {"ID": 2, "EUnit": "Walker", "EClass": "Elite", "health": 99,
                             "prefab_key": "second"},
                            {"ID": 3, "EUnit": "Walker", "EClass": "Normal", "health": 20}])");
    UnitDataExtension::CachingData();
    // 40 comes from row 1; a cache that overwrote on a repeated pair would give 99.
    EXPECT_EQ(UnitDataExtension::GetUnitData(EUnit::Walker, EClass::Elite)->Health(), 40);
    EXPECT_EQ(UnitDataExtension::GetUnitData(EUnit::Walker, EClass::Normal)->Health(), 20);
    // Other classes of the same unit do not stand in for a missing one.
    EXPECT_EQ(UnitDataExtension::GetUnitData(EUnit::Walker, EClass::Boss), nullptr);
    // The key of the first row holds for the unit as a whole; neither "second" nor the third row
    // without a key replaces it.
    EXPECT_EQ(UnitDataExtension::GetUnitAddressableKey(EUnit::Walker), "first");
    EXPECT_EQ(UnitDataExtension::GetUnitAddressableKey(EUnit::Hound), std::nullopt);
}

TEST_F(UnitDataExtensionTest, UnitNoneHasNoProfileEvenWithARow) {
    // The row is there and complete enough to load, so the null result comes from the unit being
    // None and not from missing data.
    LoadPlain<UnitData>(R"([{"ID": 1, "EUnit": "None", "EClass": "Normal"}])");
    UnitDataExtension::CachingData();
    EXPECT_EQ(UnitDataExtension::GetUnitData(EUnit::None, EClass::Normal), nullptr);
}

// The lookups are static calls, so this passes only when no profiles cached by an earlier test in
// the same process are left.
TEST_F(UnitDataExtensionTest, LookupsBeforeCachingFindNothing) {
    EXPECT_EQ(UnitDataExtension::GetUnitData(EUnit::Walker, EClass::Normal), nullptr);
    EXPECT_EQ(UnitDataExtension::GetUnitAddressableKey(EUnit::Walker), std::nullopt);
}

}  // namespace
