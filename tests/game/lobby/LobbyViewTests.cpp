// The lobby view and its tabs: one selected tab with its page, red dots that
// wait for their tab to be left, the locked tabs, the hide and show of a
// stage visit, the lobby's analytics events and a lobby that cannot load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/data/DataManager.h"
#include "game/lobby/LobbyCategoryPanel.h"
#include "game/lobby/TutorialManager.h"
#include "game/lobby/TutorialSteps.h"
#include "game/stage/InGameManager.h"
#include "tests/game/lobby/LobbyTest.h"

namespace LobbyTests {
namespace {

using Quarn::Lobby::ELobbyCategory;
using Quarn::Lobby::LobbyCategoryPanel;
using Quarn::Lobby::LobbyManager;

// Boots to the lobby and drives its tabs as a player would, reading back the selected panel, its
// page and its dot. Later tests hide and show the lobby around a stage, raise the upgrade tab's
// events, and start a tutorial step by hand. The second fixture swaps in a content folder with an
// unreadable lobby template, so that start-up and the return from a stage both fail. Those
// failures must end on the boot scene's error cover, whose retry runs the failed step again.
class LobbyViewTest : public LobbyGameTest {
protected:
    void SetUp() override {
        LobbyGameTest::SetUp();
        PrepareSave();
        ASSERT_TRUE(Boot());
    }
    LobbyCategoryPanel* Tab(ELobbyCategory category) { return View()->GetCategory(category); }
    // Reads the page's own active flag, so the answer does not depend on whether the lobby around
    // it is hidden.
    bool PageShown(ELobbyCategory category) { return Tab(category)->MainPanel()->ActiveSelf(); }
    bool DotShown(ELobbyCategory category) { return Tab(category)->RedDot()->ActiveSelf(); }
};

TEST_F(LobbyViewTest, TheLobbyOpensOnTheStageTabAndATabPressShowsOnlyItsPage) {
    EXPECT_EQ(View()->SelectedCategoryPanel(), Tab(ELobbyCategory::Stage));
    EXPECT_TRUE(PageShown(ELobbyCategory::Stage));
    EXPECT_TRUE(Tab(ELobbyCategory::Stage)->NameText()->ActiveSelf());

    OpenTab(ELobbyCategory::PlayableUpgrade);

    EXPECT_EQ(View()->SelectedCategoryPanel(), Tab(ELobbyCategory::PlayableUpgrade));
    // The pages left closed are checked one by one, since a tab press has to close the old page as
    // well as open the new one.
    for (ELobbyCategory category : {ELobbyCategory::Shop, ELobbyCategory::UnitInfo,
                                    ELobbyCategory::Stage, ELobbyCategory::Artifact})
        EXPECT_FALSE(PageShown(category));
    EXPECT_TRUE(PageShown(ELobbyCategory::PlayableUpgrade));
    EXPECT_FALSE(Tab(ELobbyCategory::Stage)->NameText()->ActiveSelf());
    Step(10);  // an eighth of a second at 60 frames a second
    // Only the selected tab's icon sits at the raised offset; the Stage icon, raised at the start,
    // must have come back down to 0.
    EXPECT_EQ(Tab(ELobbyCategory::PlayableUpgrade)
                  ->ThumbnailIcon()
                  ->GetRectTransform()
                  ->AnchoredPosition()
                  .y,
              LobbyCategoryPanel::UPWARD_OFFSET.y)
        << "the selected tab's icon rises";
    EXPECT_EQ(Tab(ELobbyCategory::Stage)->ThumbnailIcon()->GetRectTransform()->AnchoredPosition().y,
              0.0f);
}

TEST_F(LobbyViewTest, ARedDotOnTheSelectedTabWaitsUntilTheTabIsLeft) {
    // The request is remembered but not shown, because the player is already looking at this tab.
    Tab(ELobbyCategory::Stage)->RedDotOnOff(true);
    EXPECT_FALSE(DotShown(ELobbyCategory::Stage));

    OpenTab(ELobbyCategory::PlayableUpgrade);
    EXPECT_TRUE(DotShown(ELobbyCategory::Stage));
    // Opening the tab hides the dot without clearing the request, which is why leaving it again
    // brings the dot back.
    OpenTab(ELobbyCategory::Stage);
    EXPECT_FALSE(DotShown(ELobbyCategory::Stage)) << "hidden while its tab is open";
    OpenTab(ELobbyCategory::PlayableUpgrade);
    EXPECT_TRUE(DotShown(ELobbyCategory::Stage)) << "and back when it is left";
}

TEST_F(LobbyViewTest, TurningARedDotOffOnAnUnselectedTabHidesItAtOnce) {
    Tab(ELobbyCategory::Artifact)->RedDotOnOff(true);
    ASSERT_TRUE(DotShown(ELobbyCategory::Artifact));

    // No tab change is needed here: the dot goes at once, and the later tab press must not revive
    // it from a request still kept.
    Tab(ELobbyCategory::Artifact)->RedDotOnOff(false);

    EXPECT_FALSE(DotShown(ELobbyCategory::Artifact));
    OpenTab(ELobbyCategory::PlayableUpgrade);
    EXPECT_FALSE(DotShown(ELobbyCategory::Artifact));
}

TEST_F(LobbyViewTest, TheShopStaysLockedAndItsLockSaysSo) {
    auto* shop = Tab(ELobbyCategory::Shop);
    EXPECT_TRUE(shop->LockBtn()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(shop->ThumbnailIcon()->ActiveSelf());

    // A locked tab is covered by its lock button, so a tap lands there and gives a toast instead
    // of selecting the tab.
    Press(shop->LockBtn());

    EXPECT_EQ(ShownToasts(), std::vector<std::string>{"Coming soon."});
    EXPECT_EQ(View()->SelectedCategoryPanel(), Tab(ELobbyCategory::Stage));
    EXPECT_TRUE(Tab(ELobbyCategory::Artifact)->LockBtn()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Tab(ELobbyCategory::UnitInfo)->LockBtn()->GetGameObject()->ActiveSelf())
        << "the unit tab is never locked";
}

TEST_F(LobbyViewTest, AStageVisitHidesTheLobbyAndTheReturnReopensTheStageTab) {
    // Leaves the Stage tab first; otherwise the return would find it selected anyway and prove
    // nothing.
    OpenTab(ELobbyCategory::PlayableUpgrade);
    LobbyManager::Release();
    // The view is hidden and not destroyed, so View() still answers during a stage.
    EXPECT_FALSE(View()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Stage()->Thumbnail(), nullptr) << "the stage picture goes with the lobby";

    LobbyManager::Show();
    // One frame for the lobby to open and load the stage picture again before it is checked.
    Step();

    EXPECT_TRUE(View()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(View()->SelectedCategoryPanel(), Tab(ELobbyCategory::Stage));
    EXPECT_FALSE(PageShown(ELobbyCategory::PlayableUpgrade));
    EXPECT_NE(Stage()->Thumbnail(), nullptr);
}

TEST_F(LobbyViewTest, TheUpgradeTabRaisesTheLobbysEventsForListenersThatCameLater) {
    // The attribution forwarder subscribes after the lobby is built.
    std::vector<std::string> heard;
    // These listeners join after Boot, when the upgrade tab is already wired up, so the lobby must
    // pass events on at the moment they are raised.
    LobbyManager::UnlockUnitIdSendEvent().Add(
        [&](int id) { heard.push_back("unit " + std::to_string(id)); });
    LobbyManager::UnlockTierSendEvent().Add(
        [&](int tier) { heard.push_back("tier " + std::to_string(tier)); });
    LobbyManager::OnUserPlayTimeTracking().Add([&] { heard.push_back("play time"); });

    // Raised on the panel but heard through LobbyManager, with the id and tier passed on unchanged
    // and in order.
    Upgrade()->UnlockUnitIDSendEvent.Invoke(1002);
    Upgrade()->UnlockTierSendEvent.Invoke(2);
    Upgrade()->OnUserPlayTimeSendEvent.Invoke();

    EXPECT_EQ(heard, (std::vector<std::string>{"unit 1002", "tier 2", "play time"}));
}

// Nothing starts the first-play step in play (the stage tap step before it
// is never started); started by hand it highlights the stage start and ends
// once a stage runs, saving FirstPlay.
TEST_F(LobbyViewTest, TheFirstPlayStepEndsWhenAStageRunsAndSavesItsFlag) {
    using Quarn::Data::ETutorial;
    using Quarn::Lobby::TutorialManager;
    using Quarn::Stage::EGameState;
    using Quarn::Stage::InGameManager;
    // Lets the lobby settle, so that a tutorial starting by itself would be caught by the next
    // line.
    Step(30);
    ASSERT_FALSE(TutorialManager::IsTutorial());
    // PrepareSave marked the first play as done; it is cleared here so that the step has something
    // to save.
    Save().TutorialData().SetTutorial(ETutorial::FirstPlay, false);
    Quarn::Lobby::FirstPlayTutorial* step = View()->Tutorials().GetFirstPlayTutorial();
    ASSERT_NE(step, nullptr);
    // Initialize makes this the current step, which FirstStep then returns.
    step->Initialize();
    EXPECT_EQ(TutorialManager::FirstStep(), step);
    Step(5);
    EXPECT_TRUE(Find("TutorialLayer/ButtonTutorial")->ActiveInHierarchy())
        << "the start button is highlighted";
    // Highlighting the button is not enough: the flag must stay unset until a stage runs.
    EXPECT_FALSE(Save().TutorialData().IsSuccessTutorial(ETutorial::FirstPlay));

    // Only the game state changes and no stage is loaded; the step watches that state and ends
    // within the next frames.
    InGameManager::SetGameState(EGameState::InGame);
    Step(2);
    EXPECT_TRUE(Save().TutorialData().IsSuccessTutorial(ETutorial::FirstPlay));
    EXPECT_FALSE(TutorialManager::IsTutorial());
    // Puts the state back to the lobby, where the test began.
    InGameManager::SetGameState(EGameState::Lobby);
}

class BrokenLobbyTest : public LobbyGameTest {
protected:
    // Builds a content folder that differs from the real one in one asset: the catalogue sends the
    // LobbyView key to a broken file, and all other entries keep their paths.
    void Configure(Engine::RuntimeConfig& config) override {
        LobbyGameTest::Configure(config);
        // A content folder whose catalogue names a lobby template that is broken.
        _content = std::make_unique<ZembrantTest::TempDir>();
        namespace fs = std::filesystem;
        // The built content is linked instead of copied, so the other assets load as usual and the
        // failure can only come from the lobby.
        for (const auto& entry : fs::directory_iterator(ZembrantTest::BinaryDir() / "content"))
            fs::create_directory_symlink(entry.path(), _content->Path() / entry.path().filename());
        auto text =
            Engine::Files::ReadText(ZembrantTest::SourceDir() / "content" / "catalogue.json");
        Engine::Json catalogue = Engine::Json::parse(*text);
        for (auto& entry : catalogue["assets"]) {
            if (entry["key"] == "LobbyView")
                entry["path"] = "broken/LobbyView.json";
        }
        // The template is cut off after its first member, so the file exists and opens but cannot
        // be parsed.
        fs::create_directories(_content->Path() / "broken");
        std::ofstream(_content->Path() / "broken" / "LobbyView.json")
            << R"({"name": "LobbyView", )";
        std::ofstream(_content->Path() / "catalogue.json") << catalogue.dump();
        // The made folder is listed ahead of the source content, which has a catalogue of its own
        // naming the good template.
        config.contentRoots = {_content->Path(), ZembrantTest::SourceDir() / "content"};
    }
    // Held by the fixture because the runtime keeps reading from this folder long after Configure
    // has returned.
    std::unique_ptr<ZembrantTest::TempDir> _content;
};

TEST_F(BrokenLobbyTest, ABrokenLobbyStopsStartUpOnTheErrorCoverWithARetry) {
    PrepareSave();
    // Boot stops waiting as soon as the error cover shows, so false here means a reported failure;
    // the next line confirms it.
    EXPECT_FALSE(Boot());
    EXPECT_TRUE(_boot->IsShowingError());
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(Log().ContainsSubstring("start-up failed at the hand-over step: 'LobbyView'"));

    _boot->Retry();
    // The broken template is still in place, so the retry must fail the same way and come back to
    // the cover, not hang or crash.
    Step(3);
    EXPECT_TRUE(_boot->IsShowingError()) << "a retry that fails again comes back to the cover";
}

TEST_F(BrokenLobbyTest, ALobbyThatCannotBeShownOnTheWayBackFromAStageBringsBackTheCover) {
    PrepareSave();
    // The result is ignored on purpose: this boot fails, and that leaves a game without a lobby,
    // which is the state wanted here.
    Boot();
    Find("");  // nothing of the lobby exists
    // Hides the cover that the failed boot left up, as it would be during a stage. Without this,
    // the check for its return would pass by itself.
    Engine::World::Find("BootScene/FakeLoading")->SetActive(false);

    LobbyManager::Show();
    Step(3);

    EXPECT_TRUE(_boot->IsShowingError());
    EXPECT_TRUE(Engine::World::Find("BootScene/FakeLoading")->ActiveSelf());
    EXPECT_TRUE(Log().ContainsSubstring("LobbyManager: the lobby could not be shown"));
    // Uses the overload that takes a button, as the one that takes a path looks only under
    // LobbyView.
    Press(Engine::World::Find("BootScene/FakeLoading/Error/Retry")->GetComponent<Engine::Button>());
    Step(3);
    // One line comes from Show above and one from the retry. The failed boot logged a different
    // text, so it does not add to this count.
    EXPECT_EQ(LogCount("LobbyManager: the lobby could not be shown: 'LobbyView' 어드레서블 로드를 "
                       "실패하였습니다"),
              2u)
        << "the retry tried the lobby again";
}

}  // namespace
}  // namespace LobbyTests
