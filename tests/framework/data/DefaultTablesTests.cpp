// The game's own tables, as the build packs them: every table loads from its
// encrypted asset and from its source alike, and the rows hold together the
// way the stage and the lobby read them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/platform/Files.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/DataLoader.h"
#include "framework/data/GetData.h"
#include "framework/data/HeroDataExtension.h"
#include "framework/data/StageDataExtension.h"
#include "framework/data/UnitAbilityExtension.h"
#include "framework/data/VFXDataExtension.h"
#include "framework/data/rows/AgentWaveData.h"
#include "framework/data/rows/AppleTreeData.h"
#include "framework/data/rows/ArtifactData.h"
#include "framework/data/rows/ArtifactValueData.h"
#include "framework/data/rows/ConfigData.h"
#include "framework/data/rows/GachaChanceData.h"
#include "framework/data/rows/HeroCPIData.h"
#include "framework/data/rows/HeroData.h"
#include "framework/data/rows/Language_EnglishData.h"
#include "framework/data/rows/Language_TaiwanData.h"
#include "framework/data/rows/MilestoneData.h"
#include "framework/data/rows/RewardData.h"
#include "framework/data/rows/SFXData.h"
#include "framework/data/rows/StageCPIData.h"
#include "framework/data/rows/StageData.h"
#include "framework/data/rows/TacticsData.h"
#include "framework/data/rows/TextData.h"
#include "framework/data/rows/TierData.h"
#include "framework/data/rows/TierUnlockData.h"
#include "framework/data/rows/TranslationsData.h"
#include "framework/data/rows/UnitAbilityData.h"
#include "framework/data/rows/UnitCPIData.h"
#include "framework/data/rows/UnitData.h"
#include "framework/data/rows/UnitEvolutionData.h"
#include "framework/data/rows/UnitUnlockData.h"
#include "framework/data/rows/UpgradeNodeData.h"
#include "framework/data/rows/VFXData.h"
#include "support/Paths.h"
#include "tests/framework/data/TableTestSupport.h"

namespace {

using namespace TableTests;
using namespace Vexil::Util::DataControl;
using namespace Vexil::Mendro;
namespace fs = std::filesystem;

// Plain JSON from the source tree; the line below points to the encrypted form the build makes of
// it.
const fs::path SOURCES = ZembrantTest::SourceDir() / "content/tables";
const fs::path ASSETS = ZembrantTest::BinaryDir() / "content/tables";
const fs::path RESOURCES = ZembrantTest::SourceDir() / "content/resources";

// Walks the registry and not the directory, so a registered table without a file is reported by
// name. That table is then left out and the others are still read. The check is an EXPECT because
// an ASSERT cannot be used in a function that returns a value.
std::vector<TableAsset> ReadAll(const fs::path& dir, const char* extension) {
    std::vector<TableAsset> assets;
    for (const RowClass& rowClass : DataLoader::Registry()) {
        auto bytes = Engine::Files::ReadBytes(dir / (rowClass.AssetName + extension));
        EXPECT_TRUE(bytes.has_value()) << rowClass.AssetName << extension;
        if (bytes)
            assets.push_back({rowClass.AssetName, *bytes});
    }
    return assets;
}

// Writes the loaded rows back as text, one line per row in FindAll order. Comparing two such texts
// therefore covers the values and the order of the rows together.
template <typename Row>
std::string Written() {
    std::string text;
    for (const auto& row : GetData<Row>::FindAll())
        text += Row::Fields().WriteRow(*row).dump() + "\n";
    return text;
}

// Start-up's order: tables, caches, configuration values.
void BuildLikeStartUp() {
    // Needs loaded tables, as the configuration values, for one, are taken from the rows present
    // when LoadConfigData runs.
    StageDataExtension::CachingData();
    UnitAbilityExtension::CachingData();
    HeroDataExtension::CachingData();
    ConfigValues::LoadConfigData();
}

// The unit row a spawn of that kind and class is made from.
const UnitData* UnitRow(EUnit unit, EClass unitClass) {
    // The first match wins; null means that no such row exists, which is what the stage test
    // checks for.
    for (const auto& row : GetData<UnitData>::FindAll()) {
        if (row->EUnit == unit && row->EClass == unitClass)
            return row.get();
    }
    return nullptr;
}

// Loads the packed tables afresh for each test and builds the caches on top, so a test body starts
// where the running game would after start-up.
class DefaultTablesTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        // Saved before the change, so that TearDown can put the shared roots back for other tests.
        _roots = Engine::Resources::Roots();
        Engine::Resources::SetRoots({RESOURCES});
        // The base fixture may leave a key of its own in place. Dropping it after the roots have
        // changed makes the next decryption read the game's own key setting; in the other order a
        // key could be taken from the old roots.
        BytesController::ResetKey();
        DataLoader::LoadData(ReadAll(ASSETS, ".bytes"));
        BuildLikeStartUp();
    }
    void TearDown() override {
        Engine::Resources::SetRoots(_roots);
        TablesTest::TearDown();
    }

private:
    std::vector<fs::path> _roots;
};

float RoundHalfEven(float value) {
    return std::nearbyint(value);
}

// The braces evaluate the tables from left to right, so a text's position in the result follows
// the type list.
template <typename... Rows>
std::vector<std::string> WrittenTables() {
    return {Written<Rows>()...};
}

// The list is kept by hand. A newly registered table has to be added here, or the size check
// against the registry in the test below fails.
std::vector<std::string> EveryTableWritten() {
    return WrittenTables<AgentWaveData, AppleTreeData, ArtifactData, ArtifactValueData,
                         GachaChanceData, HeroCPIData, HeroData, MilestoneData, RewardData, SFXData,
                         StageCPIData, StageData, TacticsData, TierData, TierUnlockData,
                         UnitAbilityData, UnitCPIData, UnitData, UnitEvolutionData, UnitUnlockData,
                         UpgradeNodeData, VFXData, ConfigData, Language_EnglishData,
                         Language_TaiwanData, TextData, TranslationsData>();
}

TEST_F(DefaultTablesTest, EveryTableLoadsFromItsAssetAsFromItsSource) {
    // The fixture has already loaded the packed tables, so any loading error is waiting here. The
    // message after << is built just on failure, so indexing the list is no problem when it is
    // empty.
    EXPECT_TRUE(Errors().empty()) << Errors()[0];
    std::vector<std::string> packed = EveryTableWritten();
    ASSERT_EQ(packed.size(), DataLoader::Registry().size());
    // Without the reset, rows left from the packed load could stand in for a source table that
    // failed to load.
    ResetAllTables();
    DataLoader::LoadData(ReadAll(SOURCES, ".json"));
    EXPECT_EQ(EveryTableWritten(), packed);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DefaultTablesTest, NoTableIsEmptyOrGrouped) {
    for (const RowClass& rowClass : DataLoader::Registry()) {
        auto text = Engine::Files::ReadText(SOURCES / (rowClass.AssetName + ".json"));
        ASSERT_TRUE(text.has_value()) << rowClass.AssetName;
        Engine::Json document = Engine::Json::parse(*text);
        // The source file holds its rows under the table's own name, so a misnamed member shows up
        // as an empty table too.
        EXPECT_FALSE(document[rowClass.AssetName].empty()) << rowClass.AssetName;
    }
    // The extra parentheses keep the comma between the template arguments from being read as a
    // separator of macro arguments.
    EXPECT_FALSE((DataContainer<int32_t, UnitData>::IsDataMultMap()));
    EXPECT_FALSE((DataContainer<std::string, TranslationsData>::IsDataMultMap()));
}

TEST_F(DefaultTablesTest, EveryConfigurationKeyHasASoundValue) {
    // Each key is paired with the least value that makes sense for it. Merging needs at least 2:
    // with 1 the powers taken in the orchard test would never grow and its loop would not end.
    std::map<std::string_view, int> ints = {{ConfigValues::KEY_DEFAULT_MELLE_ID, 1},
                                            {ConfigValues::KEY_DEFAULT_RANGED_ID, 1},
                                            {ConfigValues::KEY_DEFAULT_HERO_ID, 1},
                                            {ConfigValues::KEY_DEFAULT_APPLE_AMOUNT, 1},
                                            {ConfigValues::KEY_DEFAULT_BARN_COOL_DOWN, 1},
                                            {ConfigValues::KEY_MERGE_COUNT, 2},
                                            {ConfigValues::KEY_REWARD_RESEARCH, 1},
                                            {ConfigValues::KEY_BEAKER_TO_APPLE, 1},
                                            {ConfigValues::KEY_STAMINA_MAX, 1},
                                            {ConfigValues::KEY_STAMINA_PER_PLAY, 1},
                                            {ConfigValues::KEY_STAMINA_RECOVERY_TIME, 1},
                                            {ConfigValues::KEY_STAMINA_RV_AMOUNT, 1},
                                            {ConfigValues::KEY_STAMINA_BUY_AMOUTN, 1},
                                            {ConfigValues::KEY_STAMINA_BUY_COST, 1},
                                            {ConfigValues::KEY_UNLOCK_HERO_STAT, 1},
                                            {ConfigValues::KEY_UNLOCK_RESEARCH_LEVEL, 1},
                                            {ConfigValues::MAX_TIER, 1},
                                            {ConfigValues::KEY_ARTIFACT_UNLOCK_LEVEL, 1},
                                            {ConfigValues::KEY_ARTIFACT_GACHA_COST, 1},
                                            {ConfigValues::KEY_UNLOCK_CARD_VIEW_LEVEL, 1}};
    for (const auto& [key, minimum] : ints) {
        // A missing or malformed value reads as 0, which lies below every minimum in the list, so
        // this covers absence as well.
        EXPECT_GE(ConfigValues::GetIntValue(key), minimum) << key;
    }
    EXPECT_GT(ConfigValues::GetFloatValue(ConfigValues::KEY_RESEARCH_NEED_COUNT), 0.0f);
    EXPECT_GT(ConfigValues::GetFloatValue(ConfigValues::KEY_REWARD_AMOUNT), 0.0f);
    // One play may not cost more than a full stamina bar, or no stage could be started from it.
    EXPECT_LE(ConfigValues::GetIntValue(ConfigValues::KEY_STAMINA_PER_PLAY),
              ConfigValues::GetIntValue(ConfigValues::KEY_STAMINA_MAX));
    EXPECT_TRUE(Errors().empty()) << Errors()[0];
}

TEST_F(DefaultTablesTest, EveryTranslationKeyTheCodeNamesHasBothLanguages) {
    // Keys are matched as exact text, so renaming one in the table means renaming it here and
    // wherever it is looked up.
    for (const char* key :
         {"Zembrant", "푸드_텍스트", "토스트_데일리_리워드_초과", "토스트_다이아몬드_부족",
          "토스트_유닛_언락", "토스트_스테이지_언락", "토스트_에너지_부족", "토스트_코인_부족",
          "토스트_아티펙트_언락", "카테고리_업그레이드", "토스트_유닛_구매_실패", "티어_텍스트",
          "Common", "Rare", "Epic", "Legendary"}) {
        EXPECT_TRUE((DataContainer<std::string, TranslationsData>::DataMap().Contains(key))) << key;
    }
    // Goes over the whole table and not just the keys above, so a new row with one language left
    // blank fails as well.
    for (const auto& row : GetData<TranslationsData>::FindAll()) {
        EXPECT_FALSE(row->US.empty()) << row->ID;
        EXPECT_FALSE(row->TW.empty()) << row->ID;
    }
}

TEST_F(DefaultTablesTest, EveryStageHasWavesABossAndEnemiesThatCanSpawn) {
    auto stages = GetData<StageData>::FindAll();
    ASSERT_GE(stages.size(), 10u);
    for (size_t i = 0; i < stages.size(); ++i) {
        const StageData& stage = *stages[i];
        // IDs run from 1 without gaps and in row order, so the row at index 0 is stage 1.
        EXPECT_EQ(stage.ID, static_cast<int32_t>(i + 1));
        EXPECT_NE(HeroDataExtension::GetUnitData(stage.hero_id), nullptr) << stage.ID;
        EXPECT_GT(stage.hero_health, 0);
        ASSERT_FALSE(stage.wave_ids.empty()) << stage.ID;
        // Adds up the wave times in the order the stage lists them, including the wave being
        // looked at.
        float elapsed = 0;
        bool boss = false;
        for (int32_t id : stage.wave_ids) {
            ASSERT_TRUE(GetData<AgentWaveData>::IsExistData(id)) << id;
            auto wave = GetData<AgentWaveData>::Find(id);
            elapsed += wave->wave_time;
            // A boss is made from the Normal row of its unit, so a row of class Boss is not looked
            // for. The continue also skips the unit count, which is not required of a boss wave.
            if (wave->EClass == EClass::Boss) {
                boss = true;
                EXPECT_NE(UnitRow(wave->EUnit, EClass::Normal), nullptr);
                continue;
            }
            EXPECT_GT(wave->wave_unit_count, 0) << id;
            EXPECT_NE(UnitRow(wave->EUnit, wave->EClass), nullptr) << id;
            // The elite warning comes 10 s before its wave.
            if (wave->EClass == EClass::Elite) {
                // The wave's own time is already in the sum: an elite wave of 5 s after one of 6 s
                // makes 11 and passes, while one of 8 s at the start of a stage fails.
                EXPECT_GE(elapsed, 10.0f) << id;
            }
        }
        EXPECT_TRUE(boss) << stage.ID;
        // Asks the cache built in SetUp, not the table, so a stage left out of the caching would
        // be noticed.
        EXPECT_NE(StageDataExtension::GetData(stage.ID), nullptr);
    }
}

TEST_F(DefaultTablesTest, EveryStageHasAMilestoneWithAReward) {
    // Being a set, it hides how many milestones a stage has; the count below is 0 or 1 and so
    // means at least one.
    std::set<int32_t> stagesWithMilestone;
    for (const auto& milestone : GetData<MilestoneData>::FindAll()) {
        stagesWithMilestone.insert(milestone.get()->stage_ID);
    }
    for (const auto& stage : GetData<StageData>::FindAll()) {
        EXPECT_EQ(stagesWithMilestone.count(stage->ID), 1u) << stage->ID;
    }
}

TEST_F(DefaultTablesTest, TheDefaultUnitLinesEvolveThroughEveryTier) {
    int maxTier = ConfigValues::GetIntValue("MAX_TIER");
    auto melee = GetData<UnitData>::Find(ConfigValues::GetIntValue("DEFAULT_MELEE_ID"));
    auto ranged = GetData<UnitData>::Find(ConfigValues::GetIntValue("DEFAULT_RANGE_ID"));
    EXPECT_EQ(melee->EUnit, EUnit::Vagabond);
    EXPECT_EQ(melee->EUnitType, EUnitType::Melee);
    EXPECT_EQ(ranged->EUnitType, EUnitType::Ranged);
    // Follows the evolution tree from both starting units. The vector serves as a stack of IDs
    // still to visit, so where a unit has several successors all the branches are walked in the
    // end.
    for (auto start : {melee, ranged}) {
        std::vector<int32_t> line{start->ID};
        std::set<int32_t> tiers;
        while (!line.empty()) {
            int32_t id = line.back();
            line.pop_back();
            auto evolution = GetData<UnitEvolutionData>::Find(id);
            // Confirms that the row handed out is the one asked for before its successors are
            // trusted; a wrong row would send the walk down another line.
            ASSERT_EQ(evolution->ID, id);
            auto unit = GetData<UnitData>::Find(id);
            tiers.insert(unit->unit_Tier);
            EXPECT_EQ(evolution->unit_Tier, unit->unit_Tier);
            // Evolution must not turn a melee line into a ranged one, or the other way round.
            EXPECT_EQ(unit->EUnitType, start->EUnitType) << id;
            for (int32_t next : evolution->nextUnit_Ids) {
                // Every step rises by exactly one tier. Data that keeps this rule cannot lead back
                // to an earlier unit, which is why the walk comes to an end.
                EXPECT_EQ(GetData<UnitData>::Find(next)->unit_Tier, unit->unit_Tier + 1);
                line.push_back(next);
            }
        }
        // Counts the distinct tiers met across all branches together, so a single branch may stop
        // early as long as another reaches the last tier.
        EXPECT_EQ(static_cast<int>(tiers.size()), maxTier);
    }
}

TEST_F(DefaultTablesTest, EveryTierOfTheUnitTabHasUnitsAndSprites) {
    int maxTier = ConfigValues::GetIntValue("MAX_TIER");
    for (int tier = 1; tier <= maxTier; ++tier) {
        int units = 0;
        for (const auto& row : GetData<UnitData>::FindAll()) {
            // Elite rows do not count: a tier made up of them alone would still fail.
            if (row->unit_Tier == tier && row->EClass != EClass::Elite)
                ++units;
        }
        EXPECT_GT(units, 0) << tier;
        // Tier numbers start at 1 and the enum at 0, so tier 1 must carry the enum value 0.
        EXPECT_EQ(static_cast<int>(GetData<TierData>::Find(tier)->ETier), tier - 1);
    }
    EXPECT_EQ(GetData<TierData>::FindAll().size(), EnumNames<ETier>().size());
}

TEST_F(DefaultTablesTest, AbilitiesCarryTheValuesTheirBuildersRead) {
    // The least number of values each ability needs. An ability missing from this list fails the
    // test, so a new one used in the table needs an entry here.
    std::map<EAbility, size_t> needed = {{EAbility::Shield, 1},      {EAbility::Knockback, 2},
                                         {EAbility::Sneak, 1},       {EAbility::SlowDebuff, 2},
                                         {EAbility::AreaDamage, 2},  {EAbility::HeadShot, 1},
                                         {EAbility::DoubleAttack, 1}};
    for (const auto& row : GetData<UnitAbilityData>::FindAll()) {
        ASSERT_TRUE(needed.count(row->EAbility)) << EnumName(row->EAbility);
        // More values than needed are accepted; fewer would leave a builder reading past the end
        // of the row.
        EXPECT_GE(row->value.size(), needed[row->EAbility]) << row->ID;
    }
    EXPECT_NE(UnitAbilityExtension::GetAbilityData(EAbility::HeadShot), nullptr);
    EXPECT_NE(UnitAbilityExtension::GetAbilityData(EAbility::DoubleAttack), nullptr);
}

TEST_F(DefaultTablesTest, EveryEffectAndSoundHasItsRow) {
    // Starts at 1 and so leaves out the first enum entry. The cast from index to effect needs the
    // enum values to run without gaps.
    for (size_t i = 1; i < EnumNames<EVFX>().size(); ++i) {
        auto vfx = static_cast<EVFX>(i);
        EXPECT_NE(VFXDataExtension::GetKey(vfx), "None") << EnumName(vfx);
        EXPECT_GT(VFXDataExtension::GetDefaultGenerateCount(vfx), 0);
    }
    std::set<ESFX> sounds;
    for (const auto& row : GetData<SFXData>::FindAll())
        sounds.insert(row->ESFX);
    // Distinct sounds are counted instead of rows, so a sound listed twice cannot cover for one
    // that is absent.
    EXPECT_EQ(sounds.size(), EnumNames<ESFX>().size());
}

TEST_F(DefaultTablesTest, EveryUpgradePanelStartsAtLevelZeroWithoutGaps) {
    // Zero is a real ID in this table, so a lookup of 0 must give that very row.
    EXPECT_EQ(GetData<UpgradeNodeData>::Find(0)->ID, 0);
    std::map<EUpgradePanel, std::set<int32_t>> levels;
    for (const auto& row : GetData<UpgradeNodeData>::FindAll()) {
        // The second part of the insert result is false when the level is already there, which
        // catches two nodes sharing a level within one panel.
        EXPECT_TRUE(levels[row->EUpgradePanel].insert(row->upgrade_level).second) << row->ID;
        EXPECT_GT(row->upgrade_price, 0) << row->ID;
    }
    for (size_t i = 0; i < EnumNames<EUpgradePanel>().size(); ++i) {
        // The index operator makes an empty set for a panel without rows, so such a panel reaches
        // the check below and is stopped before begin() is dereferenced.
        const auto& panel = levels[static_cast<EUpgradePanel>(i)];
        ASSERT_FALSE(panel.empty());
        EXPECT_EQ(*panel.begin(), 0);
        // Levels are distinct and start at 0, so the highest must equal the count less one. Levels
        // 0, 1 and 3 would give 3 against an expected 2, which reveals the gap.
        EXPECT_EQ(*panel.rbegin(), static_cast<int32_t>(panel.size()) - 1);
    }
    // One tier-up per tier below the last.
    EXPECT_EQ(static_cast<int>(levels[EUpgradePanel::TierUp].size()),
              ConfigValues::GetIntValue("MAX_TIER") - 1);
}

TEST_F(DefaultTablesTest, TheOrchardHasATreeLevelForTheLargestSupplyDepot) {
    int merge = ConfigValues::GetIntValue("MERGE_COUNT");
    float largest = 0;
    for (const auto& row : GetData<UpgradeNodeData>::FindAll()) {
        if (row->EUpgradePanel == EUpgradePanel::SupplyDepot) {
            largest = std::max(largest, row->upgrade_result);
        }
    }
    int topLevel = 0;
    // Finds the highest power of the merge count that the largest depot holds. With a merge count
    // of 3 and a depot of 10, 3 and 9 fit and 27 does not, so topLevel is 2 and the trees with IDs
    // 1 to 3 are needed.
    while (std::pow(merge, topLevel + 1) <= largest)
        ++topLevel;
    for (int level = 0; level <= topLevel; ++level) {
        // Tree levels count from 0 while the rows count from 1.
        auto tree = GetData<AppleTreeData>::Find(level + 1);
        EXPECT_FALSE(tree->addressableKey.empty()) << level;
        EXPECT_GT(tree->amount, 0);
    }
}

// A full progress bar raises the era only when the nodes bought since the
// last rise reach the era, so each row needs at least that many.
TEST_F(DefaultTablesTest, UnlockRowsFollowTheErasInTierOrder) {
    auto rows = GetData<UnitUnlockData>::FindAll();
    ASSERT_FALSE(rows.empty());
    // The lowest tier, so the first row may start there; from then on the tier can stay or rise
    // but not fall.
    int previousTier = 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const UnitUnlockData& row = *rows[i];
        EXPECT_EQ(row.ID, static_cast<int32_t>(i + 1));
        EXPECT_EQ(row.unlock_level, row.ID);
        // Row 1 may need nothing, row 4 needs at least 3.
        EXPECT_GE(row.need_count, row.ID - 1);
        EXPECT_GE(row.tier, previousTier);
        previousTier = row.tier;
    }
    // Holds the tier of the last row by now, so the unlocks as a whole must lead up to the highest
    // tier.
    EXPECT_EQ(previousTier, ConfigValues::GetIntValue("MAX_TIER"));
}

// Only one hero boost: its popup promises the hero's values doubled, which is
// what the HeroStat results (all rounding to 2) give.
TEST_F(DefaultTablesTest, TheHeroBoostAgreesWithTheHeroStatResults) {
    int boosts = 0;
    for (const auto& row : GetData<UnitUnlockData>::FindAll()) {
        // Anything that is not a unit unlock is treated as a hero boost.
        if (row->EUnlockType == EUnlockType::UnitUnlock)
            continue;
        ++boosts;
        // The boost row itself must multiply by nothing: the doubling comes from the HeroStat
        // nodes, and a factor here would be applied on top of it.
        EXPECT_FLOAT_EQ(row->hero_hp_multiple, 1.0f);
        EXPECT_FLOAT_EQ(row->hero_atk_multiple, 1.0f);
    }
    EXPECT_EQ(boosts, 1);
    for (const auto& row : GetData<UpgradeNodeData>::FindAll()) {
        if (row->EUpgradePanel != EUpgradePanel::HeroStat)
            continue;
        // Results may lie anywhere from 1.5 to 2.5 and still round to 2.
        EXPECT_EQ(RoundHalfEven(row->upgrade_result), 2.0f) << row->ID;
    }
}

TEST_F(DefaultTablesTest, ArtifactsHaveAscendingLevelsAndDrawableRarities) {
    std::set<ERarity> rarities;
    for (const auto& artifact : GetData<ArtifactData>::FindAll()) {
        rarities.insert(artifact->ERarity);
        // Counts up over the artifact's own rows in table order. They may be mixed with rows of
        // other artifacts, but their levels must come as 1, 2, 3; a swapped or missing level fails
        // at once.
        int expectedLevel = 1;
        for (const auto& value : GetData<ArtifactValueData>::FindAll()) {
            if (value->ArtifactID != artifact->ID)
                continue;
            EXPECT_EQ(value->level, expectedLevel++);
            EXPECT_GT(value->levelUp_need, 0);
        }
        // Still 1 if no value row belonged to the artifact, so this asks for at least one.
        EXPECT_GT(expectedLevel, 1) << artifact->ID;
        // A drawn artifact without a record takes the value row of its own ID.
        EXPECT_EQ(GetData<ArtifactValueData>::Find(artifact->ID)->ArtifactID, artifact->ID);
    }
    std::set<EBuff> buffs;
    for (const auto& artifact : GetData<ArtifactData>::FindAll())
        buffs.insert(artifact->EBuff);
    // Every kind of buff must be given by some artifact; the set keeps artifacts that share a buff
    // from hiding one that is unused.
    EXPECT_EQ(buffs.size(), EnumNames<EBuff>().size());
    for (const auto& chance : GetData<GachaChanceData>::FindAll()) {
        // A rarity that can be drawn but belongs to no artifact would leave the draw with nothing
        // to give.
        EXPECT_TRUE(rarities.count(chance->ERarity)) << EnumName(chance->ERarity);
        EXPECT_GT(chance->Chance, 0.0f);
    }
}

}  // namespace
