#include <gtest/gtest.h>

#include "framework/data/HeroDataExtension.h"
#include "framework/data/StageDataExtension.h"
#include "framework/data/UnitAbilityExtension.h"
#include "framework/data/UnitDataExtension.h"
#include "framework/data/VFXDataExtension.h"
#include "framework/data/rows/HeroData.h"
#include "framework/data/rows/StageData.h"
#include "framework/data/rows/UnitAbilityData.h"
#include "framework/data/rows/UnitData.h"
#include "framework/data/rows/VFXData.h"
#include "tests/framework/data/TableTestSupport.h"

namespace {

using namespace TableTests;
using namespace Vexil::Mendro;

class RowCacheTest : public TablesTest {};

TEST_F(RowCacheTest, UnitProfileCarriesEveryColumnOfItsRow) {
    LoadPlain<UnitData>(
        R"([{"ID": 1001, "EUnit": "Vagabond", "Name": "유닛_방랑자", "EClass": "Normal",
        "EUnitType": "Melee", "Ability": "{3, 4}", "prefab_key": "Unit_Vagabond",
        "ESFX": "Attack_Bat", "EVFX": "Slash_Hit", "health": 15, "move_speed": 1.25,
        "attack_damage": 4, "attack_range": 0.75, "attack_delay": 1.5, "attack_stay_time": 0.5,
        "create_cost": 10, "ECurrency": "Diamond", "buy_price": 300, "drop_coin": 2}])");
    UnitDataExtension::CachingData();
    auto profile = UnitDataExtension::GetUnitData(EUnit::Vagabond, EClass::Normal);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->AttackVFX(), EVFX::Slash_Hit);
    EXPECT_EQ(profile->AttackSFX(), ESFX::Attack_Bat);
    EXPECT_EQ(profile->Health(), 15);
    EXPECT_FLOAT_EQ(profile->Speed(), 1.25f);
    EXPECT_EQ(profile->AttackDamage(), 4);
    EXPECT_FLOAT_EQ(profile->AttackRange(), 0.75f);
    EXPECT_FLOAT_EQ(profile->AttackRadius(), 0.0f);
    EXPECT_EQ(profile->MaxHitCount(), 0);
    EXPECT_FLOAT_EQ(profile->AttackDelay(), 1.5f);
    EXPECT_FLOAT_EQ(profile->AttackStayTime(), 0.5f);
    EXPECT_EQ(profile->ID(), 1001);
    EXPECT_EQ(profile->Name(), "유닛_방랑자");
    EXPECT_EQ(profile->AbilityIds(), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(profile->Unit(), EUnit::Vagabond);
    EXPECT_EQ(profile->Tier(), EClass::Normal);
    EXPECT_EQ(profile->Cost(), 10);
    EXPECT_EQ(profile->BuyCurrency(), ECurrency::Diamond);
    EXPECT_EQ(profile->BuyPrice(), 300);
    EXPECT_EQ(profile->DropCoin(), 2);
    EXPECT_EQ(UnitDataExtension::GetUnitAddressableKey(EUnit::Vagabond), "Unit_Vagabond");
}

TEST_F(RowCacheTest, FirstRowOfAUnitAndClassWins) {
    LoadPlain<UnitData>(R"([{"ID": 1, "EUnit": "Walker", "EClass": "Elite", "health": 40,
                             "prefab_key": "first"},
                            {"ID": 2, "EUnit": "Walker", "EClass": "Elite", "health": 99,
                             "prefab_key": "second"},
                            {"ID": 3, "EUnit": "Walker", "EClass": "Normal", "health": 20}])");
    UnitDataExtension::CachingData();
    EXPECT_EQ(UnitDataExtension::GetUnitData(EUnit::Walker, EClass::Elite)->Health(), 40);
    EXPECT_EQ(UnitDataExtension::GetUnitData(EUnit::Walker, EClass::Normal)->Health(), 20);
    EXPECT_EQ(UnitDataExtension::GetUnitData(EUnit::Walker, EClass::Boss), nullptr);
    EXPECT_EQ(UnitDataExtension::GetUnitAddressableKey(EUnit::Walker), "first");
    EXPECT_EQ(UnitDataExtension::GetUnitAddressableKey(EUnit::Hound), std::nullopt);
}

TEST_F(RowCacheTest, UnitNoneHasNoProfileEvenWithARow) {
    LoadPlain<UnitData>(R"([{"ID": 1, "EUnit": "None", "EClass": "Normal"}])");
    UnitDataExtension::CachingData();
    EXPECT_EQ(UnitDataExtension::GetUnitData(EUnit::None, EClass::Normal), nullptr);
}

TEST_F(RowCacheTest, LookupsBeforeCachingFindNothing) {
    LoadPlain<HeroData>(R"([{"ID": 1}])");
    EXPECT_EQ(HeroDataExtension::GetUnitData(1), nullptr);
    EXPECT_EQ(StageDataExtension::GetData(1), nullptr);
    EXPECT_EQ(UnitAbilityExtension::GetAbilityData(EAbility::Shield), nullptr);
    EXPECT_EQ(UnitDataExtension::GetUnitData(EUnit::Walker, EClass::Normal), nullptr);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(RowCacheTest, HeroesAndStagesAreFoundByIdAndTheFirstRowWins) {
    LoadPlain<HeroData>(R"([{"ID": 1, "health": 900}, {"ID": 101, "health": 500}])");
    LoadPlain<StageData>(R"([{"ID": 1, "prefab_key": "Stage_01"}, {"ID": 2}])");
    HeroDataExtension::CachingData();
    StageDataExtension::CachingData();
    EXPECT_EQ(HeroDataExtension::GetUnitData(101)->health, 500);
    EXPECT_EQ(HeroDataExtension::GetUnitData(7), nullptr);
    EXPECT_EQ(StageDataExtension::GetData(1)->prefab_key, "Stage_01");
    EXPECT_EQ(StageDataExtension::GetData(3), nullptr);

    // A second build adds to the cache and keeps what it has.
    LoadPlain<HeroData>(R"([{"ID": 1, "health": 1}, {"ID": 2, "health": 2}])");
    HeroDataExtension::CachingData();
    EXPECT_EQ(HeroDataExtension::GetUnitData(1)->health, 900);
    EXPECT_EQ(HeroDataExtension::GetUnitData(2)->health, 2);
    EXPECT_EQ(HeroDataExtension::GetUnitData(101)->health, 500);
}

TEST_F(RowCacheTest, StagesAreNeverReleased) {
    EXPECT_THROW(StageDataExtension::ReleaseData(), std::logic_error);
}

TEST_F(RowCacheTest, FirstRowOfAnAbilityWins) {
    LoadPlain<UnitAbilityData>(R"([{"ID": 6, "EAbility": "HeadShot", "value": [0.1]},
                                   {"ID": 60, "EAbility": "HeadShot", "value": [1]}])");
    UnitAbilityExtension::CachingData();
    auto row = UnitAbilityExtension::GetAbilityData(EAbility::HeadShot);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ID, 6);
    EXPECT_EQ(UnitAbilityExtension::GetAbilityData(EAbility::DoubleAttack), nullptr);
}

TEST_F(RowCacheTest, EffectLookupsReadTheCurrentTable) {
    LoadPlain<VFXData>(R"([{"ID": 1, "EVFX": "Basic_Hit", "prefab_key": "VFX_Basic_Hit",
                            "generate_count": 10},
                           {"ID": 2, "EVFX": "Basic_Hit", "prefab_key": "later"}])");
    EXPECT_EQ(VFXDataExtension::GetKey(EVFX::Basic_Hit), "VFX_Basic_Hit");
    EXPECT_EQ(VFXDataExtension::GetDefaultGenerateCount(EVFX::Basic_Hit), 10);
    EXPECT_EQ(VFXDataExtension::GetKey(EVFX::Spore), "None");
    try {
        VFXDataExtension::GetDefaultGenerateCount(EVFX::Spore);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "시트에 등록된 Spore 데이터가 없습니다");
    }
    LoadPlain<VFXData>(R"([{"ID": 1, "EVFX": "Spore", "prefab_key": "VFX_Spore"}])");
    EXPECT_EQ(VFXDataExtension::GetKey(EVFX::Spore), "VFX_Spore");
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
