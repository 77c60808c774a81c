// What the stage reads of the bought nodes: the node results at the saved
// levels, the unit lines reset at each stage, and the hero boost.
#include <gtest/gtest.h>

#include <string>

#include "framework/data/rows/UnitEvolutionData.h"
#include "framework/data/rows/UpgradeNodeData.h"
#include "game/data/NodeUpgradeExtension.h"
#include "game/data/UnitUpgradeDataExtension.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "tests/game/lobby/LobbyTest.h"

namespace LobbyTests {
namespace {

using Quarn::Lobby::PlayableUpgradeHelper;
using Vexil::Mendro::EUnit;
using Vexil::Mendro::EUnitType;
using Vexil::Mendro::EUpgradePanel;

// These tests boot no lobby. They load the tables and a save, then call the static helper
// directly. Its values outlive a single call, so each test runs Initialize after its save and rows
// are ready.
class PlayableUpgradeHelperTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        LoadGameTables();
    }

    // The upgrade record as a save file with these node levels would hold it.
    static void SetNodeLevels(Quarn::Data::SaveData_User& save, int supply, int hero, int research,
                              const std::string& unlocked = "[]") {
        // Replaces the levels of all three nodes together. The text in unlocked is pasted in as
        // raw JSON, so it must be a complete array, and the default is an empty one.
        save.UpgradeData().Load(Engine::Json::parse(
            R"({"upgradeLevel": 0, "totalNodeLevel": 0, "upgradeNode": [
                {"upgradeNode": "SupplyDepot", "nodeLevel": )" +
            std::to_string(supply) + R"(},
                {"upgradeNode": "HeroStat", "nodeLevel": )" +
            std::to_string(hero) + R"(},
                {"upgradeNode": "ResearchSpeed", "nodeLevel": )" +
            std::to_string(research) + R"(}], "nodaData": )" + unlocked + "}"));
    }

    // A HeroStat node whose level 0 gives `result`.
    static void UseHeroStatResult(float result) {
        // The row has to be in the table before CachingData runs, and both must come before
        // Initialize, which reads the node result. to_string writes six decimals, so 2.51 arrives
        // as 2.510000 and stays on its side of the half.
        PresentationTests::LoadRows<Vexil::Mendro::UpgradeNodeData>(
            R"([{"ID": 0, "EUpgradePanel": "HeroStat", "current_tier": 1, "upgrade_level": 0,
                 "upgrade_price": 10, "upgrade_result": )" +
            std::to_string(result) + "}]");
        Quarn::Data::NodeUpgradeExtension::CachingData();
    }
};

TEST_F(PlayableUpgradeHelperTest, ANewPlayerGetsTheLevelZeroResultsAndTheDefaultUnitLines) {
    LoadSave();
    PlayableUpgradeHelper::Initialize();

    EXPECT_FLOAT_EQ(PlayableUpgradeHelper::PlayableSupplyDepot(), 0.0f);
    // The food period is the HeroStat row's result, not the SupplyDepot's.
    EXPECT_FLOAT_EQ(PlayableUpgradeHelper::PlayableSupplyRate(), 2.5f);
    EXPECT_FLOAT_EQ(PlayableUpgradeHelper::PlayableResearchRate(), 1.0f);
    EXPECT_EQ(PlayableUpgradeHelper::PlayableHeroHealth(), 500);
    EXPECT_EQ(PlayableUpgradeHelper::PlayableHeroATK(), 20);
    EXPECT_EQ(PlayableUpgradeHelper::GetUnit(EUnitType::Melee), EUnit::Vagabond);
    // A locked line has unit None but still has a data row, so GetUnitData can return a row where
    // GetUnit names no unit.
    EXPECT_EQ(PlayableUpgradeHelper::GetUnit(EUnitType::Ranged), EUnit::None);
    ASSERT_NE(PlayableUpgradeHelper::GetUnitData(EUnitType::Ranged), nullptr);
    EXPECT_EQ(PlayableUpgradeHelper::GetUnitData(EUnitType::Ranged)->ID, 1002);
}

TEST_F(PlayableUpgradeHelperTest, EachStageStartReadsTheSavedLevelsAndResetsTheUnitLines) {
    auto& save = LoadSave();
    PlayableUpgradeHelper::Initialize();
    // The levels change after Initialize, so the new results below can come only from
    // SetPlayableUpgradeData.
    SetNodeLevels(save, 4, 10, 7);
    save.UnitData().UnitUnlock(1002);
    PlayableUpgradeHelper::UpgradeCampData(
        EUnitType::Melee, Quarn::Data::UnitUpgradeDataExtension::GetUpgradeUnitData(1003));
    // Makes sure the melee line really moved on to row 1003. Without this the reset to row 1001
    // would pass even if nothing had been upgraded.
    ASSERT_EQ(PlayableUpgradeHelper::GetUnit(EUnitType::Melee), EUnit::Gardener);

    PlayableUpgradeHelper::SetPlayableUpgradeData();

    EXPECT_FLOAT_EQ(PlayableUpgradeHelper::PlayableSupplyDepot(), 4.0f);
    // Ten hero levels shorten the period from 2.5 to 2.3, while seven research levels raise the
    // rate from 1.0 to 1.7.
    EXPECT_FLOAT_EQ(PlayableUpgradeHelper::PlayableSupplyRate(), 2.3f);
    EXPECT_FLOAT_EQ(PlayableUpgradeHelper::PlayableResearchRate(), 1.7f);
    EXPECT_EQ(PlayableUpgradeHelper::GetUnit(EUnitType::Melee), EUnit::Vagabond);
    EXPECT_EQ(PlayableUpgradeHelper::GetUnitData(EUnitType::Melee)->ID, 1001);
    // The ranged line does not go back to None, because unit 1002 is unlocked in the save and the
    // reset takes that into account.
    EXPECT_EQ(PlayableUpgradeHelper::GetUnit(EUnitType::Ranged), EUnit::Slinger);
}

TEST_F(PlayableUpgradeHelperTest, ASavedLevelBeyondTheTableReadsAsTheLastRowWithOneWarning) {
    auto& save = LoadSave();
    // One level lies above the table and one below zero. 999 reads as the last row, 50, and -4
    // reads as level 0.
    SetNodeLevels(save, 999, -4, 0);
    PlayableUpgradeHelper::Initialize();
    PlayableUpgradeHelper::SetPlayableUpgradeData();

    EXPECT_FLOAT_EQ(PlayableUpgradeHelper::PlayableSupplyDepot(), 50.0f);
    EXPECT_FLOAT_EQ(PlayableUpgradeHelper::PlayableSupplyRate(), 2.5f) << "a negative level is 0";
    // Both calls above run with the bad level in the save, yet the warning may appear once only.
    EXPECT_EQ(LogCount("The saved level 999 of the upgrade node SupplyDepot has no row; it "
                       "reads as level 50"),
              1u);
    EXPECT_EQ(save.UpgradeData().GetNodeLevel(EUpgradePanel::SupplyDepot), 999)
        << "the save keeps what it holds";
}

// The multiplier is the whole number that the float result is expected to round to.
struct HeroCase {
    float heroStatResult;
    int multiplier;
};

class HeroBoostTest : public PlayableUpgradeHelperTest,
                      public ::testing::WithParamInterface<HeroCase> {};

// The boost is applied twice on purpose. It must start from the hero row each time: with a result
// of 2.5 health is 500 * 2 = 1000 after both calls, where a boost on top of a boost would give
// 2000.
TEST_P(HeroBoostTest, TheBoostMultipliesTheHeroRowByTheRoundedResultAndIsStable) {
    LoadSave();
    UseHeroStatResult(GetParam().heroStatResult);
    PlayableUpgradeHelper::Initialize();

    PlayableUpgradeHelper::UpwardHeroStatus();
    PlayableUpgradeHelper::UpwardHeroStatus();

    EXPECT_EQ(PlayableUpgradeHelper::PlayableHeroHealth(), 500 * GetParam().multiplier);
    EXPECT_EQ(PlayableUpgradeHelper::PlayableHeroATK(), 20 * GetParam().multiplier);
}

// Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 2.48 and 2.51 lie just
// beside a half and go to the nearest number, 2 and 3. Rounding halves up would break the first
// case.
INSTANTIATE_TEST_SUITE_P(HalvesToEven, HeroBoostTest,
                         ::testing::Values(HeroCase{2.5f, 2}, HeroCase{3.5f, 4}, HeroCase{2.48f, 2},
                                           HeroCase{2.51f, 3}));

TEST_F(PlayableUpgradeHelperTest, AnUnlockedHeroBoostHoldsAfterARestart) {
    auto& save = LoadSave();
    // Upgrade 3 is the hero boost. Initialize alone has to apply it, as no call to
    // UpwardHeroStatus is made here, and the level 0 result of 2.5 rounds to a multiplier of 2.
    SetNodeLevels(save, 0, 0, 0, R"([{"upgradeId": 3, "unlock": true}])");
    PlayableUpgradeHelper::Initialize();
    EXPECT_EQ(PlayableUpgradeHelper::PlayableHeroHealth(), 1000);
    EXPECT_EQ(PlayableUpgradeHelper::PlayableHeroATK(), 40);

    // The second record unlocks a different upgrade, so this Initialize must also drop the boost
    // left by the first one.
    SetNodeLevels(save, 0, 0, 0, R"([{"upgradeId": 1, "unlock": true}])");
    PlayableUpgradeHelper::Initialize();
    EXPECT_EQ(PlayableUpgradeHelper::PlayableHeroHealth(), 500) << "a unit unlock is no boost";
}

}  // namespace
}  // namespace LobbyTests
