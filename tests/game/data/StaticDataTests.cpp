/*
 * Covers the lookups built over the static tables and the two ways of loading them. The lookup
 * tests put rows in with LoadRows, call CachingData to index them and then query; without that
 * middle step a query would not see the new rows. The last two tests go through
 * StaticDataManager::LoadAllData instead, once from the game's own packed tables and once from
 * assets made in memory, and expect tables, lookups and configuration to be ready together.
 */
#include <gtest/gtest.h>

#include "framework/data/ConfigValues.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/StageData.h"
#include "framework/data/rows/UnitEvolutionData.h"
#include "framework/data/rows/UpgradeNodeData.h"
#include "game/data/NodeUpgradeExtension.h"
#include "game/data/StaticDataManager.h"
#include "game/data/UnitUpgradeDataExtension.h"
#include "tests/game/data/SaveTestSupport.h"

namespace SaveTests {
namespace {

using Quarn::Data::NodeUpgradeExtension;
using Quarn::Data::UnitUpgradeDataExtension;
using Quarn::Statics::EData;
using Quarn::Statics::IExtensionData;
using Quarn::Statics::StaticDataManager;
using Vexil::Mendro::EUpgradePanel;

// Built on EngineTest and not on SaveTest, so the small tables of LoadTables are not loaded and
// each test brings its own rows.
class StaticData : public ZembrantTest::EngineTest {};

TEST_F(StaticData, NodeRowsAreFoundByLevelAndPanelInTableOrder) {
    LoadRows<Vexil::Mendro::UpgradeNodeData>(R"([
        {"ID": 1, "upgrade_level": 1, "EUpgradePanel": "SupplyDepot"},
        {"ID": 2, "upgrade_level": 1, "EUpgradePanel": "HeroStat"},
        {"ID": 3, "upgrade_level": 2, "EUpgradePanel": "SupplyDepot"},
        {"ID": 4, "upgrade_level": 1, "EUpgradePanel": "HeroStat"}])");
    NodeUpgradeExtension::CachingData();
    ASSERT_NE(NodeUpgradeExtension::GetData(1, EUpgradePanel::HeroStat), nullptr);
    // Rows 2 and 4 share level 1 and HeroStat; the one earlier in the table wins.
    EXPECT_EQ(NodeUpgradeExtension::GetData(1, EUpgradePanel::HeroStat)->ID, 2);
    EXPECT_EQ(NodeUpgradeExtension::GetData(2, EUpgradePanel::SupplyDepot)->ID, 3);
    EXPECT_EQ(NodeUpgradeExtension::GetData(3, EUpgradePanel::SupplyDepot), nullptr);
    // Level 2 exists, but only for another panel. Both parts of the key must match, and a miss
    // gives null without logging an error.
    EXPECT_EQ(NodeUpgradeExtension::GetData(2, EUpgradePanel::TierUp), nullptr);
    EXPECT_TRUE(Log().Texts(Engine::LogLevel::Error).empty());
}

TEST_F(StaticData, EvolutionRowsAreFoundByIdAndAGroupedTableHasNone) {
    LoadRows<Vexil::Mendro::UnitEvolutionData>(R"([{"ID": 5, "unit_Tier": 1}, {"ID": 6}])");
    UnitUpgradeDataExtension::CachingData();
    ASSERT_NE(UnitUpgradeDataExtension::GetUpgradeUnitData(5), nullptr);
    EXPECT_EQ(UnitUpgradeDataExtension::GetUpgradeUnitData(5)->unit_Tier, 1);
    EXPECT_EQ(UnitUpgradeDataExtension::GetUpgradeUnitData(7), nullptr);

    // Two rows with ID 5 make this a grouped table. The lookup then holds nothing at all, so even
    // 6, which has a single row, is not found, and the 5 found before is gone after the rebuild.
    LoadRows<Vexil::Mendro::UnitEvolutionData>(R"([{"ID": 5}, {"ID": 5}, {"ID": 6}])");
    UnitUpgradeDataExtension::CachingData();
    EXPECT_EQ(UnitUpgradeDataExtension::GetUpgradeUnitData(5), nullptr);
    EXPECT_EQ(UnitUpgradeDataExtension::GetUpgradeUnitData(6), nullptr);
}

TEST_F(StaticData, NoCacheIsRegistered) {
    EXPECT_EQ(StaticDataManager::GetExtensionData<IExtensionData>(EData::StageData), nullptr);
    EXPECT_EQ(StaticDataManager::GetExtensionData<IExtensionData>(EData::CampData), nullptr);
    // Releasing must also work with nothing registered.
    StaticDataManager::Release();
}

// Start-up reads the game's own packed tables through the catalogue.
TEST_F(StaticData, TheLabelLoadFillsTablesCachesAndConfiguration) {
    auto task = StaticDataManager::LoadAllData();
    // The load runs over several frames, so the engine has to be stepped until it completes; the
    // result is asked for only then.
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 10));
    task.GetResult();
    EXPECT_GT(Vexil::Util::DataControl::GetData<Vexil::Mendro::StageData>::FindAll().size(), 0u);
    EXPECT_GT(Vexil::Mendro::ConfigValues::GetIntValue("STAMINA_MAX"), 0);
    EXPECT_NE(NodeUpgradeExtension::GetData(1, EUpgradePanel::SupplyDepot), nullptr);
    // The streamed part is evaluated only if the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(Log().Texts(Engine::LogLevel::Error).empty())
        << Log().Texts(Engine::LogLevel::Error).front();
}

TEST_F(StaticData, CachesAreBuiltBeforeTheConfigurationIsRead) {
    // Starts with another value in the table, so the 12 expected below has to come from the asset.
    LoadRows<Vexil::Mendro::ConfigData>(R"([{"ID": "STAMINA_MAX", "value": "99"}])");
    std::vector<std::shared_ptr<Engine::TextAsset>> assets;
    auto config = std::make_shared<Engine::TextAsset>();
    // The asset's name says which table its bytes belong to.
    config->SetName("Config");
    config->bytes = Engine::Crypto::ToBytes(R"([{"ID": "STAMINA_MAX", "value": "12"}])");
    auto nodes = std::make_shared<Engine::TextAsset>();
    nodes->SetName("UpgradeNode");
    nodes->bytes =
        Engine::Crypto::ToBytes(R"([{"ID": 1, "upgrade_level": 4, "EUpgradePanel": "TierUp"}])");
    // This overload has finished when it returns, so no frames are stepped before the checks.
    StaticDataManager::LoadAllData({config, nodes});
    EXPECT_EQ(Vexil::Mendro::ConfigValues::GetIntValue("STAMINA_MAX"), 12);
    EXPECT_EQ(NodeUpgradeExtension::GetData(4, EUpgradePanel::TierUp)->ID, 1);
}

}  // namespace
}  // namespace SaveTests
