/*
 * Checks how the records of a save behave when they are changed and queried: which calls write the
 * save file, which touch only memory or the preference store, and which events go out. The
 * fixtures start a game first and count writes afterwards, so the expected counts leave out what
 * start-up wrote. Tests change a record through Save(), then compare its getters, the write count
 * and the JSON that ReadSave() takes from the file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "game/lobby/PlayableArtifactHelper.h"
#include "tests/game/data/SaveTestSupport.h"

namespace SaveTests {
namespace {

using Quarn::Data::CurrencyData;
using Quarn::Data::ETutorial;
using Vexil::Mendro::ECurrency;
using Vexil::Mendro::EUpgradePanel;

// StartGame() has to come before CountWrites(): a first run writes the save file itself, and those
// writes would otherwise be part of every expected count.
class Records : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        StartGame();
        CountWrites();
    }
};

// Collects the events in the order they are raised, so a test checks their sequence and not just
// that they happened.
class CurrencyEvents : public Records {
protected:
    void SetUp() override {
        Records::SetUp();
        Listen(CurrencyData::OnCoinChangeEvent(), "coin");
        Listen(CurrencyData::OnCoinDecreased(), "coin-");
        Listen(CurrencyData::OnDiamondChangeEvent(), "diamond");
        Listen(CurrencyData::OnDiamondDecreased(), "diamond-");
        Listen(CurrencyData::OnStaminaChangeEvent(), "stamina");
        Listen(CurrencyData::OnStaminaDecreased(), "stamina-");
        // The save event belongs to the record inside the current save, while the currency events
        // are reached through the class. Records::SetUp() must therefore have started a game
        // before this line.
        Save().CurrencyData().OnSave().Add([this] { _heard.push_back("save"); });
    }
    void Listen(Quarn::Data::SaveEvent& event, std::string name) {
        // The name is captured by value because the handler runs long after Listen() has returned.
        event.Add([this, name] { _heard.push_back(name); });
    }
    std::vector<std::string> _heard;
};

// The record has no floor: 30 - 50 gives -20, which is stored and written like any other amount. A
// caller that wants to refuse a purchase must compare the balance itself before calling.
TEST_F(CurrencyEvents, SpendingBelowZeroIsNotTheRecordsBusiness) {
    Save().CurrencyData().ChangeCurrency(ECurrency::Coin, 30);
    // Drops what the +30 raised, so the list below holds only the events of the -50.
    _heard.clear();
    Save().CurrencyData().ChangeCurrency(ECurrency::Coin, -50);
    EXPECT_EQ(Save().CurrencyData().Coin(), -20);
    EXPECT_EQ(_heard, (std::vector<std::string>{"coin", "coin-", "save"}));
    EXPECT_EQ(ReadSave()["coin"], -20);
}

TEST_F(CurrencyEvents, EachCurrencyRaisesItsOwnEvents) {
    Save().CurrencyData().ChangeCurrency(ECurrency::Stamina, 0);
    Save().CurrencyData().ChangeCurrency(ECurrency::Diamond, -1);
    Save().CurrencyData().ChangeCurrency(ECurrency::Level, 5);
    // A change of 0 still raises the change event and a save, but no decrease. Level has no amount
    // here: it raises only the save event and reads back as 0, yet it costs a write like the other
    // two.
    EXPECT_EQ(_heard,
              (std::vector<std::string>{"stamina", "save", "diamond", "diamond-", "save", "save"}));
    EXPECT_EQ(Writes(), 3);
    EXPECT_EQ(Save().CurrencyData().GetCurrency(ECurrency::Level), 0);
}

TEST_F(Records, StageTryCountsInThePreferenceStoreOnly) {
    auto& user = Save().UserData();
    EXPECT_EQ(user.StageTry(3), 1);
    EXPECT_EQ(user.StageTry(3), 2);
    EXPECT_EQ(user.StageTry(3), 3);
    // The key is the bare stage number as text, so no other preference may use a plain number as
    // its name.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("3"), 3);
    EXPECT_EQ(Writes(), 0);
}

// SavePlayTime() takes the total so far, not the time since the last call: 100, 160 and 160 end at
// 160, where adding would give 420. A daily call with 0 leaves the earlier 10 in place.
TEST_F(Records, PlayTimeFollowsTheRunningTotalInsteadOfAddingItUp) {
    auto& user = Save().UserData();
    user.SavePlayTime(100);
    user.SavePlayTime(160);
    user.SavePlayTime(160);
    EXPECT_EQ(user.TotalPlayTime(), 160);
    user.SaveDailyPlayTime(10);
    user.SaveDailyPlayTime(0);
    EXPECT_EQ(user.DailyPlayTime(), 10);
    EXPECT_EQ(ReadSave()["total_play_time"], 160);
}

TEST_F(Records, SavingPlayTimeMovesTheLoginToNow) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, which is the time of day expected below
    // because the test clock starts at midnight.
    Engine::Clock::Advance(std::chrono::seconds(3725));
    Save().UserData().SavePlayTime(5);
    EXPECT_EQ(ReadSave()["last_login_date"], "2026-01-01 01:02:05");
}

TEST_F(Records, NodeUpgradesCountExceptTierUpsAndLevelUpResetsTheCount) {
    auto& upgrade = Save().UpgradeData();
    upgrade.UpgradeNode(EUpgradePanel::TierUp);
    EXPECT_EQ(upgrade.GetNodeLevel(EUpgradePanel::TierUp), 1);
    EXPECT_EQ(upgrade.TotalNodeLevel(), 0);
    upgrade.UpgradeNode(EUpgradePanel::HeroStat);
    upgrade.UpgradeNode(EUpgradePanel::HeroStat);
    upgrade.UpgradeNode(EUpgradePanel::SupplyDepot);
    EXPECT_EQ(upgrade.TotalNodeLevel(), 3);
    upgrade.LevelUp();
    EXPECT_EQ(upgrade.GetUpgradeLevel(), 1);
    EXPECT_EQ(upgrade.TotalNodeLevel(), 0);
    // LevelUp() clears only the running total; the level of each node stays, so the total is not
    // the sum of the node levels.
    EXPECT_EQ(upgrade.GetNodeLevel(EUpgradePanel::HeroStat), 2);
    // A value outside the enum is ignored without a save. The five writes are the four valid
    // upgrades and the level-up.
    upgrade.UpgradeNode(static_cast<EUpgradePanel>(9));
    EXPECT_EQ(Writes(), 5);
}

// Asking about an unknown id is not a pure read: it appends a locked entry in memory. The query
// itself writes nothing, but the next save for whatever reason, here AgeLevelUp(), carries both
// new entries into the file.
TEST_F(Records, QueriesThatMissAddALockedEntryWithoutSaving) {
    auto& units = Save().UnitData();
    EXPECT_FALSE(units.IsUnlockedUnit(17));
    EXPECT_FALSE(Save().UpgradeData().IsUnlockedNode(99));
    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(units.UnitSlots().back().UnitID, 17);
    units.AgeLevelUp();
    Engine::Json slots = ReadSave()["unitSlot"];
    EXPECT_EQ(slots.back(), Engine::Json::parse(R"({"unitID":17,"unlocked":false})"));
    EXPECT_EQ(ReadSave()["nodaData"].back(),
              Engine::Json::parse(R"({"upgradeId":99,"unlock":false})"));
}

TEST_F(Records, UnitTierUpUnlocksTheFirstUnitOfTheTierAndSavesEvenWithoutOne) {
    auto& units = Save().UnitData();
    units.AgeLevelUp();
    units.UpgradeUnitTier();
    EXPECT_TRUE(units.IsUnlockedUnit(1002));
    EXPECT_FALSE(units.IsUnlockedUnit(1003));
    units.AgeLevelUp();
    // Restarts the count so that it covers only the second tier-up, which finds no unit to unlock
    // and must still save once.
    CountWrites();
    units.UpgradeUnitTier();
    EXPECT_EQ(Writes(), 1);
}

TEST_F(Records, ArtifactPullsCountEvenBeforeTheEntryWasFetched) {
    auto& artifacts = Save().ArtifactData();
    artifacts.AddArtifact(12);
    EXPECT_EQ(artifacts.GetArtifactData(12)->Count(), 1);
    // Consuming is not checked against what is owned: artifact 7 was never added, so its count
    // stays 0 while its consumed count becomes 2.
    artifacts.ConsumeArtifact(7, 2);
    auto seven = artifacts.GetArtifactData(7);
    EXPECT_EQ(seven->Count(), 0);
    EXPECT_EQ(seven->ConsumedCount(), 2);
    EXPECT_EQ(
        ReadSave()["artifacts"],
        Engine::Json::parse(R"([{"artifact_id":12,"artifact_counts":1,"artifact_consumed_count":0},
                                      {"artifact_id":7,"artifact_counts":0,"artifact_consumed_count":2}])"));
    // A fetched entry follows later changes.
    artifacts.AddArtifact(7);
    EXPECT_EQ(seven->Count(), 1);
}

TEST_F(Records, LobbyDrawsAndLevelUpsReachTheSaveOnceEvenAfterASecondStart) {
    StartGame();  // a second start must not leave the first save bound
    CountWrites();
    Quarn::Lobby::PlayableArtifactHelper::AddArtifact(12);
    Quarn::Lobby::PlayableArtifactHelper::ConsumeArtifact(12, 1);
    auto twelve = Save().ArtifactData().GetArtifactData(12);
    EXPECT_EQ(twelve->Count(), 1);
    EXPECT_EQ(twelve->ConsumedCount(), 1);
    EXPECT_EQ(Writes(), 2);
    // One handler per event after two starts shows that the second start replaced the first
    // binding. Consuming also leaves Count() at 1, since owned and consumed are separate tallies.
    EXPECT_EQ(Quarn::Lobby::PlayableArtifactHelper::OnAddArtifactData().Count(), 1u);
    EXPECT_EQ(Quarn::Lobby::PlayableArtifactHelper::OnConsumeArtifact().Count(), 1u);
}

// The argument is the stage that has just opened, so ClearStage(3) marks stage 2.
// IsStageRewarded() is true while the reward waits and turns false once GetReward() has taken it;
// the last cleared level is then empty too.
TEST_F(Records, StageClearsMarkTheStageBeforeTheOpenedOne) {
    auto& stages = Save().StageRewardData();
    stages.ClearStage(3);
    EXPECT_TRUE(stages.IsStageRewarded(2));
    EXPECT_EQ(stages.GetLastClearedStageLevel(), 2);
    stages.GetReward(2);
    EXPECT_FALSE(stages.IsStageRewarded(2));
    EXPECT_EQ(stages.GetLastClearedStageLevel(), std::nullopt);
    EXPECT_EQ(Writes(), 2);
    // Stage 1 has no stage before it, so there is no row to mark. The error names the number
    // passed in, 1 and not 0, and neither failing call saves.
    stages.ClearStage(1);
    stages.GetReward(9);
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Error),
              (std::vector<std::string>{"스테이지 데이터가 존재하지 않습니다: 1",
                                        "스테이지 데이터가 존재하지 않습니다: 9"}));
    EXPECT_EQ(Writes(), 2);
}

TEST_F(Records, TutorialsAreRememberedAndSaved) {
    auto& tutorial = Save().TutorialData();
    EXPECT_FALSE(tutorial.IsSuccessTutorial(ETutorial::FirstTierUp));
    tutorial.SetTutorial(ETutorial::FirstTierUp, true);
    EXPECT_TRUE(tutorial.IsSuccessTutorial(ETutorial::FirstTierUp));
    EXPECT_EQ(ReadSave()["first_tier_up"], true);
}

TEST_F(Records, MergeEffectsBeyondAShortListAreNotShownYetAndGrowTheList) {
    Quarn::Data::SaveData_User loaded;
    ASSERT_FALSE(
        loaded.LoadText(R"({"first_merge_effect":[{"first_merge_effect":true}]})").has_value());
    auto& tutorial = loaded.TutorialData();
    EXPECT_TRUE(tutorial.IsFirstMergeEffect(0));
    // An index past the end reads as false, a negative one as true. Completing index 3 grows the
    // list from one entry to four and fills the gap with false.
    EXPECT_FALSE(tutorial.IsFirstMergeEffect(3));
    EXPECT_TRUE(tutorial.IsFirstMergeEffect(-1));
    tutorial.CompleteMergeTutorial(3);
    EXPECT_TRUE(tutorial.IsFirstMergeEffect(3));
    EXPECT_EQ(tutorial.MergeEffects(), (std::vector<bool>{true, false, false, true}));
}

TEST_F(Records, TogglingASwitchTwiceLeavesItAsItWas) {
    auto& settings = Save().SettingData();
    settings.ChangeHapticSetting();
    EXPECT_FALSE(settings.IsHaptic());
    // The preference is stored inverted: 1 means haptics are off, 0 means on. The switch lives
    // only there, so toggling it writes no save.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("haptic"), 1);
    settings.ChangeHapticSetting();
    EXPECT_TRUE(settings.IsHaptic());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("haptic"), 0);
    EXPECT_EQ(Writes(), 0);
}

TEST_F(Records, TheCountdownRestartsAtTheFullIntervalWhenItRunsOut) {
    auto& time = Save().TimeData();
    time.UpdateStaminaRecoveryTime(5);
    CountWrites();
    EXPECT_FALSE(time.CheckStaminaRecoveryTime(1));
    EXPECT_EQ(time.StaminaRecoveryTime(), 4);
    EXPECT_EQ(Writes(), 0);
    // A negative step is ignored, so the countdown cannot be pushed back up.
    EXPECT_FALSE(time.CheckStaminaRecoveryTime(-3));
    EXPECT_EQ(time.StaminaRecoveryTime(), 4);
    // Ten seconds against the four left run the countdown out. It restarts at the full interval,
    // dropping the six seconds of overshoot, and only this restart is saved.
    EXPECT_TRUE(time.CheckStaminaRecoveryTime(10));
    EXPECT_EQ(time.StaminaRecoveryTime(), INTERVAL);
    EXPECT_EQ(Writes(), 1);
    time.UpdateStaminaRecoveryTime(-20);
    EXPECT_EQ(time.StaminaRecoveryTime(), 0);
}

TEST_F(Records, DailyCountersGoBelowZeroAndResetToTheirAllowances) {
    auto& time = Save().TimeData();
    for (int i = 0; i < 4; ++i)
        time.FreeEnergyCountDecrease();
    // The allowance of 3 less four uses gives -1; the record does not stop at zero.
    EXPECT_EQ(time.StaminaFreeCount(), -1);
    time.ArtifactRewardCountDecrease();
    time.BuyEnergyCountDecrease();
    time.ResetDailyReward();
    EXPECT_EQ(time.ArtifactRewardCount(), 2);
    EXPECT_EQ(time.StaminaFreeCount(), 3);
    EXPECT_EQ(time.StaminaBuyCount(), 3);
    // The file key "StaminaRecoveryTime" holds the free stamina count; the countdown itself is
    // stored under "StaminaTime".
    EXPECT_EQ(ReadSave()["StaminaRecoveryTime"], 3);
}

}  // namespace
}  // namespace SaveTests
