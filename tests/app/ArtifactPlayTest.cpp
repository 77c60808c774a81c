// The artifact tab as a player goes through it with `zembrant --script`
// commands: ten pulls paid in diamonds, the daily free pull through each
// outcome of the rewarded advertisement, and a level-up that the save keeps
// over a restart.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/BootScene.h"
#include "engine/ads/LocalAdsService.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/data/TableEnums.h"
#include "game/data/ArtifactData.h"
#include "game/data/DataManager.h"
#include "game/data/GameInitializer.h"
#include "game/data/SaveData_User.h"
#include "game/data/StaticDataManager.h"
#include "game/lobby/ArtifactPanel.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/LobbyView.h"
#include "game/lobby/PlayableArtifactHelper.h"
#include "game/lobby/TutorialManager.h"
#include "presentation/overlays/SimpleToastManager.h"
#include "presentation/overlays/SimpleToastMessageCanvas.h"
#include "presentation/overlays/SimpleToastMessageView.h"
#include "support/EngineTest.h"
#include "tests/app/PlayScript.h"

namespace {

using Engine::Ads::LocalShowOutcome;
using Quarn::Lobby::PlayableArtifactHelper;

// Object paths, used both in the scripts' tap-object commands and by World::Find, so they must
// match the names in the lobby's object tree.
constexpr const char* TAB = "LobbyView/TabRow/Artifact";
constexpr const char* TEN = "LobbyView/Pages/Artifact/Gacha/X10Button";
constexpr const char* ONE = "LobbyView/Pages/Artifact/Gacha/X1Button";
constexpr const char* FREE = "LobbyView/Pages/Artifact/Gacha/FreeButton";
constexpr const char* FREE_TEXT = "LobbyView/Pages/Artifact/Gacha/FreeButton/Count";
constexpr const char* CLOSE = "LobbyView/Popups/ArtifactResult/Root/Dimd";
constexpr const char* FIRST_CARD =
    "LobbyView/Pages/Artifact/Scroll/Sections/Common/Cards/CardTemplate";
constexpr const char* UPGRADE = "LobbyView/Popups/ArtifactInfo/Root/Panel/Upgrade";
constexpr const char* UPGRADE_LABEL = "LobbyView/Popups/ArtifactInfo/Root/Panel/Upgrade/Label";
constexpr const char* LEVEL = "LobbyView/Popups/ArtifactInfo/Root/Panel/Level";

// Runs the boot and the lobby on a save made beforehand. A test calls Player, then Boot, then
// Play, and checks the save, the labels and the views; Player has to come first because Boot goes
// on from the save it wrote.
class ArtifactPlayTest : public ZembrantTest::EngineTest {
protected:
    void Boot() {
        std::string error;
        ASSERT_TRUE(Zembrant::LoadBootScene(error)) << error;
        auto* boot = Engine::World::Find("BootScene")->GetComponent<Quarn::Data::GameInitializer>();
        // Waits for either end of the boot, so an error screen fails the next check at once
        // instead of using up the 600 steps.
        ASSERT_TRUE(StepUntil([&] { return boot->IsFinished() || boot->IsShowingError(); }, 600));
        ASSERT_TRUE(boot->IsFinished());
        // A finished boot does not mean a finished panel: a tap on a card needs the card built
        // first.
        ASSERT_TRUE(
            StepUntil([&] { return Panel() != nullptr && Panel()->IsCardBuildDone(); }, 200));
    }

    void Play(const std::string& script) {
        ZembrantTest::PlayScript(script, "artifact.txt", 60 * 60, [this] { Step(); });
    }
    // Only makes the script text, so taps can be joined with + and played as one script.
    static std::string Tap(const std::string& path, int wait) {
        return ZembrantTest::TapScript(path, wait);
    }

    Quarn::Data::SaveData_User& Save() {
        return *Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    }
    // Null while there is no lobby view, which is why Boot can poll it.
    Quarn::Lobby::ArtifactPanel* Panel() {
        auto* view = Quarn::Lobby::LobbyManager::View();
        return view == nullptr ? nullptr
                               : dynamic_cast<Quarn::Lobby::ArtifactPanel*>(
                                     view->GetCategory(Quarn::Lobby::ELobbyCategory::Artifact));
    }
    std::string Text(const std::string& path) {
        return Engine::World::Find(path)->GetComponent<Engine::Text>()->text;
    }
    // Presses the result view's close until it has closed (a first press
    // may only stop the reels).
    void CloseResult() {
        auto* result = Panel()->GachaView()->ResultView();
        // Two presses at most: one to stop the reels, one to close. A view already closed is not
        // pressed at all.
        for (int i = 0; i < 2 && result->IsShown(); ++i)
            Play(Tap(CLOSE, 1));
        EXPECT_FALSE(result->IsShown());
    }
    std::vector<std::string> ShownToasts() {
        using Quarn::SimpleToastMessage::SimpleToastManager;
        using Quarn::SimpleToastMessage::SimpleToastMessageView;
        std::vector<std::string> shown;
        if (auto* canvas = SimpleToastManager::Canvas()) {
            for (auto* toast : canvas->GetComponentsInChildren<SimpleToastMessageView>(false)) {
                if (toast->Message() != nullptr)
                    shown.push_back(toast->Message()->text);
            }
        }
        return shown;
    }
    // Sums ids 1 to 12, so the tests need not know which artifacts a pull drew.
    int SavedCopies() {
        int copies = 0;
        for (int id = 1; id <= 12; ++id)
            copies += Save().ArtifactData().GetArtifactData(id)->Count();
        return copies;
    }

    // A player past the artifact tab's unlock stage, with diamonds.
    void Player(int diamonds, bool artifactTutorialDone = true) {
        // The order kept here: static tables, then the save's initialisation, then the changes,
        // then Save to write them out for Boot.
        auto load = Quarn::Statics::StaticDataManager::LoadAllData();
        ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }, 10));
        load.GetResult();
        Quarn::Data::DataManager::Instance().Initialize();
        auto& save = Save();
        save.TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstPlay, true);
        // False leaves the artifact guide and its free first pull still to come; the other two
        // guides are marked done for every test.
        save.TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstArtifact,
                                        artifactTutorialDone);
        save.TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstUnitUpgrade, true);
        save.UserData().NextStageOpen(3);
        save.CurrencyData().ChangeCurrency(Vexil::Mendro::ECurrency::Diamond, diamonds);
        save.Save();
    }

    // Counting starts anew at each call, so writes made earlier, such as during Boot, are left
    // out.
    void CountWrites() {
        _writes = 0;
        // Returning false lets the operation go ahead; the hook is here only to count openings of
        // userData.json.
        Engine::Files::SetFailureHookForTests([this](std::string_view stage, const auto& target) {
            if (stage == "open" && target.filename() == "userData.json")
                ++_writes;
            return false;
        });
    }
    void TearDown() override {
        // The hook holds this fixture's address, so it has to go before the fixture does.
        Engine::Files::SetFailureHookForTests({});
        ZembrantTest::EngineTest::TearDown();
    }
    int _writes = 0;
};

TEST_F(ArtifactPlayTest, TenPullsChargeTheDiscountedPriceAndSaveEachCopy) {
    Player(2000);
    Boot();
    Play(Tap(TAB, 5));
    CountWrites();
    // No wait after the tap: the reels must still be spinning in the checks below.
    Play("tap-object " + std::string(TEN) + "\n");
    EXPECT_EQ(_writes, 1) << "the ten copies and their price in one write";
    EXPECT_EQ(SavedCopies(), 10);
    // Ten pulls cost 950, where ten single ones at 100 would cost 1000.
    EXPECT_EQ(Save().CurrencyData().Diamond(), 2000 - 950);
    {
        // That one write holds the whole pull.
        auto text = Engine::Files::ReadText(DataDir() / "SaveData" / "userData.json");
        ASSERT_TRUE(text);
        auto file = Engine::Json::parse(*text);
        EXPECT_EQ(file["diamond"], 1050);
        // Loaded into a separate object, so the count comes from the file and not from the save in
        // memory.
        Quarn::Data::ArtifactData copies;
        copies.Load(file);
        int onDisk = 0;
        for (int id = 1; id <= 12; ++id) {
            if (auto artifact = copies.GetArtifactData(id))
                onDisk += artifact->Count();
        }
        EXPECT_EQ(onDisk, 10);
    }
    auto* gacha = Panel()->GachaView();
    ASSERT_EQ(gacha->ResultView()->ShowingItems().size(), 10u);
    for (auto* reel : gacha->ResultView()->ShowingItems())
        EXPECT_TRUE(reel->IsSpinning());
    // A tap on the pull button while the result is up lands on the result's
    // dim: it buys nothing, and as the first close it stops the reels on
    // their results; the second closes.
    Play("tap-object " + std::string(ONE) + "\n");
    // Still 1050: a single pull bought here would have made it 950.
    EXPECT_EQ(Save().CurrencyData().Diamond(), 1050);
    EXPECT_TRUE(gacha->ResultView()->IsShown());
    for (auto* reel : gacha->ResultView()->ShowingItems())
        EXPECT_FALSE(reel->IsSpinning());
    Play(Tap(CLOSE, 2));
    EXPECT_FALSE(gacha->ResultView()->IsShown());
    EXPECT_FALSE(gacha->IsPlayGacha());
    Play(Tap(ONE, 2));
    CloseResult();
    EXPECT_EQ(Save().CurrencyData().Diamond(), 950);
    EXPECT_EQ(SavedCopies(), 11);
}

TEST_F(ArtifactPlayTest, TheFirstPressBeforeTheArtifactTutorialIsFreeEvenForTenPulls) {
    // No diamonds and the artifact guide still open, so a pull can only be the free one.
    Player(0, false);
    Boot();
    // The guide waits over the tab; the gacha is pressed here as the guided
    // press would, but for ten.
    auto* gacha = Panel()->GachaView();
    gacha->GachaButtonClicked(10);
    EXPECT_EQ(SavedCopies(), 10);
    EXPECT_EQ(Save().CurrencyData().Diamond(), 0);
    gacha->ResultView()->Hide();
    gacha->ResultView()->Hide();
    // The next press pays, and without diamonds buys nothing.
    gacha->GachaButtonClicked(1);
    // With the free pull used up and 0 diamonds, the press is refused and leaves no pull marked as
    // running.
    EXPECT_EQ(SavedCopies(), 10);
    EXPECT_FALSE(gacha->IsPlayGacha());
}

// Runs the same test once for each listed way an advertisement can end.
class ArtifactFreePullTest : public ArtifactPlayTest,
                             public ::testing::WithParamInterface<LocalShowOutcome> {};

TEST_P(ArtifactFreePullTest, AFreePullIsDrawnOnlyForAWatchedAdvertisementAndNeverBlocksThePulls) {
    Engine::Ads::LocalAdsService::Instance()->Settings().rewarded.show = GetParam();
    Player(100);
    Boot();
    Play(Tap(TAB, 5));
    EXPECT_EQ(Text(FREE_TEXT), "Free (2/2)");
    // The long wait lets the advertisement reach its end before the save is looked at.
    Play(Tap(FREE, 300));
    const bool watched = GetParam() == LocalShowOutcome::Completed;
    EXPECT_EQ(SavedCopies(), watched ? 1 : 0);
    // ArtifactRewardCount is what is left today, so a watched advertisement takes it from 2 to 1
    // and the other outcomes leave it.
    EXPECT_EQ(Save().TimeData().ArtifactRewardCount(), watched ? 1 : 2);
    EXPECT_EQ(Text(FREE_TEXT), watched ? "Free (1/2)" : "Free (2/2)");
    EXPECT_EQ(Save().CurrencyData().Diamond(), 100) << "a free pull costs no diamonds";
    CloseResult();
    EXPECT_FALSE(Panel()->GachaView()->IsPlayGacha());
    // The paid pull works again whatever the advertisement did.
    Play(Tap(ONE, 3));
    CloseResult();
    // The 100 diamonds pay for exactly one pull, so 0 shows that the paid pull went through.
    EXPECT_EQ(Save().CurrencyData().Diamond(), 0);
    EXPECT_EQ(SavedCopies(), watched ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ArtifactFreePullTest,
                         ::testing::Values(LocalShowOutcome::Completed,
                                           LocalShowOutcome::ClosedEarly,
                                           LocalShowOutcome::FailsToOpen),
                         [](const auto& info) {
                             // GoogleTest wants a unique suffix for each case; the outcome's name
                             // also shows which one failed.
                             return std::string(Engine::Ads::LocalShowOutcomeName(info.param));
                         });

TEST_F(ArtifactPlayTest, AfterTwoFreePullsTheDailyLimitIsSaid) {
    Player(0);
    Boot();
    Play(Tap(TAB, 5));
    for (int i = 0; i < 2; ++i) {
        Play(Tap(FREE, 300));
        CloseResult();
    }
    EXPECT_EQ(Text(FREE_TEXT), "Free (0/2)");
    EXPECT_EQ(Save().TimeData().ArtifactRewardCount(), 0);
    // A short wait, so the toast is still up when it is read.
    Play(Tap(FREE, 5));
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{"No more today. Come back tomorrow!"});
    // Long enough for an advertisement started by mistake to end and give its copy, as in the
    // pulls above.
    Play("wait 300\n");
    EXPECT_EQ(SavedCopies(), 2) << "no third free pull today";

    // The next day gives two again, on the button and in the save.
    Engine::Clock::Advance(std::chrono::hours(24));
    // Polled without a tap or a restart: the lobby has to notice the new day by itself.
    ASSERT_TRUE(StepUntil([&] { return Text(FREE_TEXT) == "Free (2/2)"; }, 600));
    EXPECT_EQ(Save().TimeData().ArtifactRewardCount(), 2);
    Play(Tap(FREE, 300));
    CloseResult();
    EXPECT_EQ(SavedCopies(), 3);
    EXPECT_EQ(Text(FREE_TEXT), "Free (1/2)");
}

TEST_F(ArtifactPlayTest, ALevelUpIsSavedAndRebuiltAfterARestartAndTheLastLevelSellsNothing) {
    Player(0);
    // Three copies of the first artifact, whose first level needs two.
    for (int i = 0; i < 3; ++i)
        Save().ArtifactData().AddArtifact(1);
    Boot();
    Play(Tap(TAB, 5) + Tap(FIRST_CARD, 2));
    EXPECT_EQ(Text(LEVEL), "Lv.1");
    Play(Tap(UPGRADE, 2));
    EXPECT_EQ(Text(LEVEL), "Lv.2");
    // Consumed copies are counted apart: 3 owned less 2 consumed leaves the 1 below.
    EXPECT_EQ(Save().ArtifactData().GetArtifactData(1)->ConsumedCount(), 2);
    auto record = PlayableArtifactHelper::GetArtifactData(1);
    EXPECT_EQ(record->Count, 1);
    EXPECT_EQ(record->Value, 10.0f);
    // The total for the buff equals the one artifact's value, as no other adds to it.
    EXPECT_EQ(PlayableArtifactHelper::GetArtifactValue(Vexil::Mendro::EBuff::Unit_Max_HP), 10.0f);

    Restart();
    Boot();
    // Fetched again, so this is the record rebuilt from the save: 2 copies consumed make level 2,
    // and the next asks for 3.
    record = PlayableArtifactHelper::GetArtifactData(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Level, 2);
    EXPECT_EQ(record->Count, 1);
    EXPECT_EQ(record->NeedCount, 3);

    // Enough copies spent for the last level: the button says so and a
    // press changes nothing.
    for (int i = 0; i < 40; ++i)
        Save().ArtifactData().AddArtifact(2);
    // The prices of levels 1 to 4 come to 18, which makes level 5. Of the 40 copies 22 are left,
    // so it is the level limit and not a shortage that stops the press.
    Save().ArtifactData().ConsumeArtifact(2, 2 + 3 + 5 + 8);
    Restart();
    Boot();
    record = PlayableArtifactHelper::GetArtifactData(2);
    EXPECT_EQ(record->Level, 5);
    Panel()->InfoView()->Show(record);
    Step();
    CountWrites();
    Play(Tap(UPGRADE, 2));
    EXPECT_EQ(_writes, 0);
    EXPECT_EQ(record->Level, 5);
    EXPECT_TRUE(Panel()->InfoView()->IsAtMaxLevel());
    EXPECT_EQ(Text(UPGRADE_LABEL), "Max level");
}

}  // namespace

namespace {

// The guide's own button; the same path serves the tab step first and the pull step after it.
constexpr const char* COPY = "LobbyView/TutorialLayer/ButtonTutorial/Button";

// Two presses of the guide's button lead from the lobby to a drawn pull; the flag saved with it
// keeps the guide away after a restart.
TEST_F(ArtifactPlayTest, AFirstVisitPastTheUnlockStageIsGuidedToAFreePullAndSavesTheFlag) {
    Player(0, false);
    Boot();
    ASSERT_TRUE(StepUntil([] { return Quarn::Lobby::TutorialManager::IsTutorial(); }, 60));
    ASSERT_NE(Engine::World::Find(COPY), nullptr) << "the artifact tab is highlighted";
    // The guide must leave game time running at full speed, both while it is up and after it.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    Play(Tap(COPY, 5));
    EXPECT_TRUE(Engine::World::Find("LobbyView/Pages/Artifact")->ActiveInHierarchy());
    EXPECT_TRUE(Engine::World::Find(COPY)->ActiveInHierarchy()) << "then the pull button";
    Play(Tap(COPY, 5));
    EXPECT_TRUE(Save().TutorialData().IsSuccessTutorial(Quarn::Data::ETutorial::FirstArtifact));
    EXPECT_FALSE(Quarn::Lobby::TutorialManager::IsTutorial());
    EXPECT_EQ(SavedCopies(), 1) << "the guided pull is the free first one";
    EXPECT_EQ(Save().CurrencyData().Diamond(), 0);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    CloseResult();
    // A later visit is not guided again.
    Restart();
    Boot();
    // Leaves frames for a guide to appear in, so its absence means something.
    Step(30);
    EXPECT_FALSE(Quarn::Lobby::TutorialManager::IsTutorial());
}

}  // namespace
