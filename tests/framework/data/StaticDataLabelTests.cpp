// The start-up road of the tables: every text asset of the catalogue label
// "StaticData" goes to the loader, which fills every table from it.
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Assets.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/DataLoader.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/StageData.h"
#include "framework/data/rows/TranslationsData.h"
#include "support/EngineTest.h"

namespace {

using namespace Vexil::Util::DataControl;

class StaticDataLabelTest : public ZembrantTest::EngineTest {};

TEST_F(StaticDataLabelTest, TheLabelHoldsEveryTableAndEachLoads) {
    auto assets = Engine::Assets::LoadByLabel<Engine::TextAsset>("StaticData");
    std::set<std::string> names;
    for (const auto& asset : assets)
        names.insert(asset->Name());
    for (const RowClass& rowClass : DataLoader::Registry()) {
        EXPECT_EQ(names.count(rowClass.AssetName), 1u) << rowClass.AssetName;
    }
    DataLoader::LoadData(assets);
    Vexil::Mendro::ConfigValues::LoadConfigData();
    EXPECT_EQ(Log().Count(Engine::LogLevel::Error), 0u);
    EXPECT_GE(GetData<Vexil::Mendro::StageData>::FindAll().size(), 10u);
    EXPECT_FALSE(GetData<Vexil::Mendro::TranslationsData>::FindAll().empty());
    EXPECT_EQ(Vexil::Mendro::ConfigValues::GetIntValue("DEFAULT_MELEE_ID"), 1001);
}

}  // namespace
