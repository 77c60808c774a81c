// The game's time under popups: which popups pause it, that closing one
// while another waits never leaves the game running under a pausing popup,
// the scale-in that runs whatever the time scale, and the order of a close
// button's actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/popups/InGameMenuPopup.h"
#include "tests/game/popups/PopupTestSupport.h"

namespace PopupTests {
namespace {

// Follows the time scale and the panel's size while popups open, wait and close. A pausing popup
// sets the scale to 0 when it shows and back to 1 when it hides, so after a hand-over the value
// depends on the popup now on screen. PopupStartUpTest creates the popups inside its test, since
// the clock must be stopped first. Frames pass in Step, so a check right after a call sees the
// state before the next frame.
class PopupTimeTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        LoadConfig();
        InitializePopups();
    }

    static float PanelScale(EPopup popup) {
        return Get(popup)->PopupPanel()->GetTransform()->LocalScale().x;
    }
};

class PopupStartUpTest : public PopupTest {};

TEST_F(PopupStartUpTest, StartUpLeavesTheGameRunning) {
    // Each pausing popup resumes once as it hides itself at start-up.
    LoadConfig();
    // Starting from 0 gives the check its meaning: from 1 it would pass even if start-up never
    // touched the time scale.
    Engine::Time::SetTimeScale(0.0f);
    InitializePopups();
    EXPECT_EQ(TimeScale(), 1.0f);
}

struct PauseCase {
    EPopup popup;
    bool pauses;
};

// Joins the ready-made popups of PopupTimeTest with one PauseCase for each run.
class PopupPause : public PopupTimeTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PopupPause, PausingPopupsStopTheGameUntilTheyClose) {
    Manager().ShowPopup(GetParam().popup);
    EXPECT_EQ(TimeScale(), GetParam().pauses ? 0.0f : 1.0f);
    Enter(GetParam().popup);
    EXPECT_EQ(TimeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupPause,
                         ::testing::Values(PauseCase{EPopup::InGameSetting, true},
                                           PauseCase{EPopup::TreeMergePopup, true},
                                           PauseCase{EPopup::ResearchPopup, true},
                                           PauseCase{EPopup::TreeInfoPopup, false},
                                           PauseCase{EPopup::StaminaPopup, false}));

TEST_F(PopupTimeTest, ClosingTheMenuWhileTheResearchPopupWaitsKeepsTheGamePaused) {
    Manager().ShowPopup(EPopup::InGameSetting);
    Manager().ShowPopup(EPopup::ResearchPopup);
    // One press does two things: the menu resumes to 1, then research pauses to 0. In the opposite
    // order the game would run beneath the research popup.
    Enter(EPopup::InGameSetting);
    ASSERT_TRUE(Shown(EPopup::ResearchPopup));
    EXPECT_EQ(TimeScale(), 0.0f);
    Enter(EPopup::ResearchPopup);
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(PopupTimeTest, ClosingAPausingPopupBeforeOneThatDoesNotPauseResumesTheGame) {
    Manager().ShowPopup(EPopup::ResearchPopup);
    Manager().ShowPopup(EPopup::StaminaPopup);
    // Stamina does not touch the pause, so the 1 set by the closing research popup has to remain.
    Enter(EPopup::ResearchPopup);
    ASSERT_TRUE(Shown(EPopup::StaminaPopup));
    EXPECT_EQ(TimeScale(), 1.0f);
}

// Twenty frames a second: the scale-in's 0.15 s are three frames, and its
// end value follows in the fourth.
TEST_F(PopupTimeTest, APausingPopupScalesInAlthoughTheGameStands) {
    UseFrameRate(20);
    Manager().ShowPopup(EPopup::ResearchPopup);
    ASSERT_EQ(TimeScale(), 0.0f);
    // The panel starts oversized and shrinks to 1.0. The start value is in place when the call
    // returns, before any frame has run.
    EXPECT_FLOAT_EQ(PanelScale(EPopup::ResearchPopup), 1.1f);
    Step(1);
    float between = PanelScale(EPopup::ResearchPopup);
    EXPECT_LT(between, 1.1f);
    EXPECT_GT(between, 1.0f);
    Step(3);
    EXPECT_EQ(PanelScale(EPopup::ResearchPopup), 1.0f);
}

TEST_F(PopupTimeTest, APopupThatDoesNotPauseReachesFullSizeAfterItsScaleIn) {
    UseFrameRate(20);
    Manager().ShowPopup(EPopup::StaminaPopup);
    EXPECT_FLOAT_EQ(PanelScale(EPopup::StaminaPopup), 1.1f);
    Step(4);
    EXPECT_EQ(PanelScale(EPopup::StaminaPopup), 1.0f);
}

TEST_F(PopupTimeTest, ShowingAgainDuringTheScaleInStartsItOverQuietly) {
    UseFrameRate(20);
    Manager().ShowPopup(EPopup::StaminaPopup);
    Step(2);
    // Show is called directly because ShowPopup would treat the popup as open and not restart it.
    Get(EPopup::StaminaPopup)->Show();
    EXPECT_FLOAT_EQ(PanelScale(EPopup::StaminaPopup), 1.1f);
    Step(1);
    // One of three frames into the new run a linear move stands near 1.067. The first run would be
    // at its third frame and write about 1.0, so the limit of 1.05 tells the two apart.
    EXPECT_GT(PanelScale(EPopup::StaminaPopup), 1.05f) << "the first scale-in no longer writes";
    Step(3);
    EXPECT_EQ(PanelScale(EPopup::StaminaPopup), 1.0f);
    EXPECT_EQ(Log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(PopupTimeTest, TheStageExitActionRunsAfterTheMenuHasHiddenAndResumed) {
    auto* menu = Get<Quarn::Popup::InGameMenuPopup>(EPopup::InGameSetting);
    std::vector<std::string> seen;
    menu->ExitPopupBtnListener([&] {
        // Visibility and time scale are sampled while the action runs, so "hidden" and "running"
        // prove that the menu's own closing came first.
        seen.push_back(menu->IsShown() ? "shown" : "hidden");
        seen.push_back(TimeScale() == 1.0f ? "running" : "paused");
    });
    Manager().ShowPopup(EPopup::InGameSetting);
    ASSERT_EQ(TimeScale(), 0.0f);
    menu->ExitButton()->Press();
    EXPECT_EQ(seen, (std::vector<std::string>{"hidden", "running"}));
}

}  // namespace
}  // namespace PopupTests
