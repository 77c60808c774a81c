/*
 * Checks the lookups layered over the loaded tables. Heroes, stages and abilities are found
 * through caches that CachingData fills from the table loaded at that moment, so a test has to
 * load first, then cache, then look up. Effects have no such step here and follow each new load at
 * once. Where two rows compete for a key, the tests expect the earlier one to win.
 */
#include <gtest/gtest.h>

#include "framework/data/HeroDataExtension.h"
#include "framework/data/StageDataExtension.h"
#include "framework/data/UnitAbilityExtension.h"
#include "framework/data/VFXDataExtension.h"
#include "framework/data/rows/HeroData.h"
#include "framework/data/rows/StageData.h"
#include "framework/data/rows/UnitAbilityData.h"
#include "framework/data/rows/VFXData.h"
#include "tests/framework/data/TableTestSupport.h"

namespace {

using namespace TableTests;
using namespace Vexil::Mendro;

class RowCacheTest : public TablesTest {};

TEST_F(RowCacheTest, LookupsBeforeCachingFindNothing) {
    // The hero table does hold ID 1, yet the lookup gives null because CachingData has not run.
    // Loading alone does not fill the cache.
    LoadPlain<HeroData>(R"([{"ID": 1}])");
    EXPECT_EQ(HeroDataExtension::GetUnitData(1), nullptr);
    EXPECT_EQ(StageDataExtension::GetData(1), nullptr);
    EXPECT_EQ(UnitAbilityExtension::GetAbilityData(EAbility::Shield), nullptr);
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
    // The table now holds only IDs 1 and 2, but the cache merges: ID 1 keeps its health of 900, ID
    // 2 is added, and ID 101 survives although its row has left the table.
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
    // Both rows name HeadShot, so file order decides and the row with ID 6 is kept over the one
    // with ID 60.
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
    // A missing effect is treated differently by the two lookups: the key falls back to the text
    // "None", while the count raises an error that names the effect.
    EXPECT_EQ(VFXDataExtension::GetKey(EVFX::Spore), "None");
    try {
        VFXDataExtension::GetDefaultGenerateCount(EVFX::Spore);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "시트에 등록된 Spore 데이터가 없습니다");
    }
    // No caching call follows this load, so finding Spore shows that the lookup reads the replaced
    // table.
    LoadPlain<VFXData>(R"([{"ID": 1, "EVFX": "Spore", "prefab_key": "VFX_Spore"}])");
    EXPECT_EQ(VFXDataExtension::GetKey(EVFX::Spore), "VFX_Spore");
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
