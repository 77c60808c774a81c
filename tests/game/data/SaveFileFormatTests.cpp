/*
 * Pins the layout of the save file and how loading treats files that are incomplete, repeated or
 * unfamiliar. Tests of writing start a game and read the file back; tests of loading mostly give
 * JSON text to a separate SaveData_User, which leaves the running game's save alone. LoadText()
 * returns an empty optional on success, hence the ASSERT_FALSE around it. A new key in the file
 * must be reflected in the golden file, the ordered key list and the expected size of 30.
 */
#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "tests/game/data/SaveTestSupport.h"

namespace SaveTests {
namespace {

using Quarn::Data::ETutorial;
using Vexil::Mendro::ECurrency;
using Vexil::Mendro::EUpgradePanel;

// Starts no game in its set-up, so a test can set preferences or begin counting writes before the
// first run happens.
class SaveFileFormat : public SaveTest {};

TEST_F(SaveFileFormat, FirstRunWritesTheGoldenFile) {
    StartGame();
    auto golden =
        Engine::Files::ReadText(ZembrantTest::FixturesDir() / "save" / "first_run_userData.json");
    ASSERT_TRUE(golden.has_value());
    std::string expected = *golden;
    // The fixture file may end in line breaks that the game does not write, so they are stripped
    // before the exact text comparison.
    while (!expected.empty() && (expected.back() == '\n' || expected.back() == '\r'))
        expected.pop_back();
    EXPECT_EQ(ReadSaveText(), expected);
    EXPECT_TRUE(Log().Contains("세이브 파일 userData이 없음. 새로운 데이터 생성."));
}

TEST_F(SaveFileFormat, FirstRunWritesThirtyKeysInOrder) {
    StartGame();
    std::vector<std::string> keys;
    Engine::Json file = ReadSave();
    // This check relies on Engine::Json keeping keys in file order; a type that sorts its keys
    // would hide a change of order.
    for (const auto& item : file.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"stage_level",
                                              "hero_id",
                                              "watch_count",
                                              "last_login_date",
                                              "daily_play_time",
                                              "total_play_time",
                                              "artifacts",
                                              "stamina",
                                              "coin",
                                              "diamond",
                                              "upgradeLevel",
                                              "totalNodeLevel",
                                              "upgradeNode",
                                              "nodaData",
                                              "age_level",
                                              "unitSlot",
                                              "firstPlay",
                                              "first_ad_watch",
                                              "first_unit_spawn",
                                              "first_artifact",
                                              "first_upgrade_unit",
                                              "first_tier_up",
                                              "first_unit_info",
                                              "research",
                                              "first_merge_effect",
                                              "stageData",
                                              "StaminaTime",
                                              "ArtifactRewardCount",
                                              "StaminaRecoveryTime",
                                              "StaminaBuyCount"}));
}

TEST_F(SaveFileFormat, FirstRunIsOneWholeWriteNotHalfFilledOnes) {
    // Counting begins before the start here, because the writes of the first run are what is being
    // tested.
    CountWrites();
    StartGame();
    // Filling a new save raises save events; none of them writes a half-filled file.
    EXPECT_EQ(Writes(), 2);
}

TEST_F(SaveFileFormat, EveryChangeRewritesTheWholeFile) {
    StartGame();
    CountWrites();
    Save().CurrencyData().ChangeCurrency(ECurrency::Coin, -1);
    EXPECT_EQ(Writes(), 1);
    Engine::Json file = ReadSave();
    // One changed amount still leaves all 30 keys in the file: a save replaces the whole document
    // and does not patch it.
    EXPECT_EQ(file.size(), 30u);
    EXPECT_EQ(file["coin"], -1);
}

// Touches every record that goes into the file, then loads the text into a fresh object. Saving
// that object must give identical text, which catches a field that is written but not read; the
// getters afterwards catch values that end up in the wrong place.
TEST_F(SaveFileFormat, WhatWasSavedLoadsBack) {
    StartGame();
    auto& save = Save();
    save.UserData().NextStageOpen(3);
    save.CurrencyData().ChangeCurrency(ECurrency::Diamond, 40);
    save.UpgradeData().UpgradeNode(EUpgradePanel::HeroStat);
    save.UpgradeData().UnlockNode(2);
    save.UnitData().UnitUnlock(1002);
    save.UnitData().AgeLevelUp();
    save.ArtifactData().AddArtifact(31);
    save.ArtifactData().ConsumeArtifact(31, 1);
    save.TutorialData().SetTutorial(ETutorial::FirstTierUp, true);
    save.TutorialData().CompleteMergeTutorial(2);
    save.StageRewardData().ClearStage(2);
    save.TimeData().FreeEnergyCountDecrease();
    std::string written = ReadSaveText();

    Quarn::Data::SaveData_User reloaded;
    ASSERT_FALSE(reloaded.LoadText(written).has_value());
    EXPECT_EQ(reloaded.SaveText(), written);
    EXPECT_EQ(reloaded.UserData().StageLevel(), 3);
    EXPECT_EQ(reloaded.ArtifactData().GetArtifactData(31)->ConsumedCount(), 1);
    // ClearStage(2) marked the stage before it, so the flag to look for is on stage 1.
    EXPECT_TRUE(reloaded.StageRewardData().IsStageRewarded(1));
}

// One row of the table: the JSON key to remove, the short name that Read() uses to pick a getter,
// and the value expected after loading.
struct MissingKeyCase {
    const char* key;
    const char* field;
    int expected;
};

class MissingKeys : public SaveFileFormat, public ::testing::WithParamInterface<MissingKeyCase> {
protected:
    // Maps a table name to one number; for lists that is their length. An unknown name gives -1,
    // which makes a mistyped row fail its comparison instead of passing unnoticed.
    static int Read(Quarn::Data::SaveData_User& s, const std::string& field) {
        if (field == "stage")
            return s.UserData().StageLevel();
        if (field == "hero")
            return s.UserData().HeroID();
        if (field == "stamina")
            return s.CurrencyData().Stamina();
        if (field == "tier")
            return s.UnitData().Tier();
        if (field == "countdown")
            return s.TimeData().StaminaRecoveryTime();
        if (field == "free")
            return s.TimeData().StaminaFreeCount();
        if (field == "slots")
            return static_cast<int>(s.UnitData().UnitSlots().size());
        if (field == "nodes")
            return static_cast<int>(s.UpgradeData().UpgradeNodeDatas().size());
        if (field == "merges")
            return static_cast<int>(s.TutorialData().MergeEffects().size());
        if (field == "stages")
            return static_cast<int>(s.StageRewardData().StageDatas().Size());
        return -1;
    }
};

TEST_P(MissingKeys, TakeTheirLoadValue) {
    StartGame();
    Engine::Json file = ReadSave();
    // Only one key is taken out of an otherwise complete save, so the value read below comes from
    // that key's fallback and not from a file that is broken elsewhere.
    file.erase(GetParam().key);
    Quarn::Data::SaveData_User loaded;
    ASSERT_FALSE(loaded.LoadText(file.dump()).has_value());
    EXPECT_EQ(Read(loaded, GetParam().field), GetParam().expected) << GetParam().key;
}

// Load values are not always those of a new save. Without "StaminaRecoveryTime" the free count
// loads as 0, though a new save starts with 3, and without "unitSlot" the unit list is empty.
INSTANTIATE_TEST_SUITE_P(Table, MissingKeys,
                         ::testing::Values(MissingKeyCase{"stage_level", "stage", 0},
                                           MissingKeyCase{"hero_id", "hero", 7},
                                           MissingKeyCase{"stamina", "stamina", STAMINA_MAX},
                                           MissingKeyCase{"age_level", "tier", 1},
                                           MissingKeyCase{"StaminaTime", "countdown", 0},
                                           MissingKeyCase{"StaminaRecoveryTime", "free", 0},
                                           MissingKeyCase{"unitSlot", "slots", 0},
                                           MissingKeyCase{"nodaData", "nodes", 0},
                                           MissingKeyCase{"first_merge_effect", "merges", 0},
                                           // Stage rows the file lacks are added back.
                                           MissingKeyCase{"stageData", "stages", 3}));

// An id of 0 counts as no id and ends the list, so artifact 5 is dropped although its own entry is
// complete. Saving afterwards writes only artifact 4, with the absent consumed count filled in as
// 0.
TEST_F(SaveFileFormat, ArtifactsStopAtTheFirstWithoutAnId) {
    Quarn::Data::SaveData_User loaded;
    ASSERT_FALSE(loaded
                     .LoadText(R"({"artifacts":[{"artifact_id":4,"artifact_counts":2},
                                  {"artifact_id":0,"artifact_counts":9},
                                  {"artifact_id":5,"artifact_counts":1}]})")
                     .has_value());
    EXPECT_EQ(loaded.ArtifactData().EntryCount(), 1u);
    EXPECT_EQ(Engine::Json::parse(loaded.SaveText())["artifacts"],
              Engine::Json::parse(
                  R"([{"artifact_id":4,"artifact_counts":2,"artifact_consumed_count":0}])"));
}

// The first element wins: artifact 4 keeps 2, not 8. Stage 2 stays cleared because its second
// element, which lacks the flag, is not applied over the first.
TEST_F(SaveFileFormat, RepeatedIdsKeepTheirFirstElement) {
    Quarn::Data::SaveData_User loaded;
    ASSERT_FALSE(
        loaded
            .LoadText(
                R"({"artifacts":[{"artifact_id":4,"artifact_counts":2},{"artifact_id":4,"artifact_counts":8}],
                                  "stageData":[{"stageLevel":2,"stageCleared":true},{"stageLevel":2}]})")
            .has_value());
    EXPECT_EQ(loaded.ArtifactData().GetArtifactData(4)->Count(), 2);
    EXPECT_TRUE(loaded.StageRewardData().StageDatas().Find(2)->StageCleared);
}

// A JSON array of panels and the level each panel should have after loading. The numbers in the
// table follow the member order here, which puts heroStat before researchSpeed.
struct PanelCase {
    const char* panels;
    int supplyDepot, heroStat, researchSpeed, tierUp;
};

class PanelNames : public SaveFileFormat, public ::testing::WithParamInterface<PanelCase> {};

// An unknown name is given a panel by its position, in the order SupplyDepot, ResearchSpeed,
// HeroStat. In the third case "TierUp" is known but still takes position 0, so "Mine" at position
// 1 lands on ResearchSpeed with 2. In the fourth, the element without a name is skipped and takes
// no position: a, b and c become SupplyDepot 1, ResearchSpeed 2 and HeroStat 3.
TEST_P(PanelNames, UnknownNamesFollowTheirPositionAndNeverReadPastTheOrder) {
    Quarn::Data::SaveData_User loaded;
    ASSERT_FALSE(
        loaded.LoadText(std::string(R"({"upgradeNode":)") + GetParam().panels + "}").has_value());
    auto& upgrade = loaded.UpgradeData();
    EXPECT_EQ(upgrade.GetNodeLevel(EUpgradePanel::SupplyDepot), GetParam().supplyDepot);
    EXPECT_EQ(upgrade.GetNodeLevel(EUpgradePanel::HeroStat), GetParam().heroStat);
    EXPECT_EQ(upgrade.GetNodeLevel(EUpgradePanel::ResearchSpeed), GetParam().researchSpeed);
    EXPECT_EQ(upgrade.GetNodeLevel(EUpgradePanel::TierUp), GetParam().tierUp);
    // The list has its four panels in a fixed order whatever the file named, so code may rely on
    // both its length and its order.
    ASSERT_EQ(upgrade.UpgradePanels().size(), 4u);
    EXPECT_EQ(upgrade.UpgradePanels()[0].first, EUpgradePanel::SupplyDepot);
    EXPECT_EQ(upgrade.UpgradePanels()[3].first, EUpgradePanel::TierUp);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PanelNames,
    ::testing::Values(
        PanelCase{R"([{"upgradeNode":"HeroStat","nodeLevel":3}])", 0, 3, 0, 0},
        PanelCase{R"([{"upgradeNode":"Mine","nodeLevel":1}])", 1, 0, 0, 0},
        PanelCase{
            R"([{"upgradeNode":"TierUp","nodeLevel":1},{"upgradeNode":"Mine","nodeLevel":2}])", 0,
            0, 2, 1},
        PanelCase{
            R"([{"nodeLevel":9},{"upgradeNode":"a","nodeLevel":1},{"upgradeNode":"b","nodeLevel":2},
                     {"upgradeNode":"c","nodeLevel":3}])",
            1, 3, 2, 0},
        // A fourth unknown name has no panel to stand for: it is skipped.
        PanelCase{R"([{"upgradeNode":"a","nodeLevel":1},{"upgradeNode":"b","nodeLevel":2},
                     {"upgradeNode":"c","nodeLevel":3},{"upgradeNode":"d","nodeLevel":4}])",
                  1, 3, 2, 0}));

TEST_F(SaveFileFormat, ANewStageRowAppearsInTheFileAfterTheNextStart) {
    StartGame();
    // Stands for an update that adds a stage: the save on disk was made with three rows, and the
    // next Initialize() meets four.
    LoadRows<Vexil::Mendro::StageData>(R"([{"ID": 1}, {"ID": 2}, {"ID": 3}, {"ID": 4}])");
    Quarn::Data::DataManager::Instance().Initialize();
    // Any saved change will do; it makes sure the file is written after the new row has joined the
    // records in memory.
    Save().CurrencyData().ChangeCurrency(ECurrency::Coin, 1);
    Engine::Json stages = ReadSave()["stageData"];
    ASSERT_EQ(stages.size(), 4u);
    EXPECT_EQ(stages[3], Engine::Json::parse(
                             R"({"stageLevel":4,"stageCleared":false,"stageRewarded":false})"));
}

TEST_F(SaveFileFormat, ANewSaveStartsWithMusicOnWhateverThePreferenceSays) {
    // Must be set before the start, so that the new save is created with the preference already
    // there.
    Engine::PlayerPrefs::SetInt("bgm", 1);
    StartGame();
    EXPECT_TRUE(Save().SettingData().IsBGM());
    Save().SettingData().ChangeBGMSetting();
    EXPECT_FALSE(Save().SettingData().IsBGM());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("bgm"), 0);
    // By now a save file exists, so this start loads instead of creating. With 0 stored, music is
    // on again even though it was off just before.
    Quarn::Data::DataManager::Instance().Initialize();
    EXPECT_TRUE(Save().SettingData().IsBGM());
}

}  // namespace
}  // namespace SaveTests
