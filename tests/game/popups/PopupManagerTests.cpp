// The popup manager: start-up creation, one popup at a time with a stack of
// waiting requests, the views that hold the screen through SetPopupOpen, and
// a catalogue that lacks a popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/popups/InGameMenuPopup.h"
#include "game/popups/MergeTreePopup.h"
#include "game/popups/ResearchPopup.h"
#include "game/popups/StaminaPopup.h"
#include "game/popups/TreeInfoPopup.h"
#include "tests/game/popups/PopupTestSupport.h"

namespace PopupTests {
namespace {

// Drives the manager by requests and button presses and compares the list of visible popups after
// each move. A request shows its popup if the screen is free and is otherwise stacked; the confirm
// button hides the open popup and lets a stacked request through. SetPopupOpen takes and frees the
// same screen from outside. The second fixture starts from a reduced catalogue and runs Initialize
// inside its test, because the failure is the result it examines.
class PopupManagerTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        LoadConfig();
        InitializePopups();
    }

    // Which popups are on screen, by value.
    static std::vector<EPopup> OnScreen() {
        // The enum is walked from 0 upwards, so the list is in enum order and names a popup at
        // most once. Comparing it with a one-element vector checks both that the right popup is
        // shown and that no other is. Shown dereferences what Get returns, so this needs every
        // popup to exist.
        std::vector<EPopup> shown;
        for (int i = 0; i < Quarn::Popup::EPOPUP_COUNT; ++i) {
            auto popup = static_cast<EPopup>(i);
            if (Shown(popup))
                shown.push_back(popup);
        }
        return shown;
    }
};

TEST_F(PopupManagerTest, StartUpMakesOneHiddenInstanceOfEveryPopupOnTheKeptCanvas) {
    Engine::Canvas* canvas = Manager().PopupCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 999);
    EXPECT_EQ(canvas->sortingLayerName, "UI");
    // The popups are children of this canvas, as the loop below checks, so keeping this one object
    // covers them too.
    EXPECT_TRUE(canvas->GetGameObject()->KeptAcrossScenes());
    // Get uses dynamic_cast, so a non-null result says two things: the popup exists, and the enum
    // value leads to an object of the named class.
    EXPECT_NE(Get<Quarn::Popup::InGameMenuPopup>(EPopup::InGameSetting), nullptr);
    EXPECT_NE(Get<Quarn::Popup::MergeTreePopup>(EPopup::TreeMergePopup), nullptr);
    EXPECT_NE(Get<Quarn::Popup::ResearchPopup>(EPopup::ResearchPopup), nullptr);
    EXPECT_NE(Get<Quarn::Popup::TreeInfoPopup>(EPopup::TreeInfoPopup), nullptr);
    EXPECT_NE(Get<Quarn::Popup::StaminaPopup>(EPopup::StaminaPopup), nullptr);
    // Running over the enum instead of a list means a popup added later is checked here without an
    // edit.
    for (int i = 0; i < Quarn::Popup::EPOPUP_COUNT; ++i) {
        PopupBase* popup = Get(static_cast<EPopup>(i));
        EXPECT_EQ(popup->GetGameObject()->Parent(), canvas->GetGameObject());
        EXPECT_FALSE(popup->IsShown());
    }
    EXPECT_EQ(Log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(PopupManagerTest, OnlyTheMenuAndTheStaminaPopupKeepTheirCloseButton) {
    // One row for each popup and the expected state of its close button; the name streamed on
    // failure tells which row was wrong.
    struct Case {
        EPopup popup;
        bool exitShown;
    };
    for (Case c : {Case{EPopup::InGameSetting, true}, Case{EPopup::TreeMergePopup, false},
                   Case{EPopup::ResearchPopup, false}, Case{EPopup::TreeInfoPopup, false},
                   Case{EPopup::StaminaPopup, true}})
        EXPECT_EQ(Get(c.popup)->ExitButton()->GetGameObject()->ActiveSelf(), c.exitShown)
            << Quarn::Popup::EPopupName(c.popup);
    auto* info = Get<Quarn::Popup::TreeInfoPopup>(EPopup::TreeInfoPopup);
    // This popup has a canvas of its own: order 700 against 999 for the shared one, both in the
    // "UI" layer.
    EXPECT_EQ(info->Canvas()->sortingOrder, 700) << "below the popup canvas";
    EXPECT_EQ(info->Canvas()->sortingLayerName, "UI");
}

TEST_F(PopupManagerTest, ARequestWhileAPopupIsOpenWaitsUntilItCloses) {
    Manager().ShowPopup(EPopup::ResearchPopup);
    Manager().ShowPopup(EPopup::StaminaPopup);
    EXPECT_EQ(OnScreen(), std::vector<EPopup>{EPopup::ResearchPopup});
    // No frame is stepped between the press and the check, so closing shows the waiting popup
    // within the same call.
    Enter(EPopup::ResearchPopup);
    EXPECT_EQ(OnScreen(), std::vector<EPopup>{EPopup::StaminaPopup});
}

TEST_F(PopupManagerTest, WaitingRequestsAreShownMostRecentFirstOneAfterTheOther) {
    Manager().ShowPopup(EPopup::InGameSetting);
    Manager().ShowPopup(EPopup::ResearchPopup);
    Manager().ShowPopup(EPopup::TreeInfoPopup);
    Manager().ShowPopup(EPopup::StaminaPopup);
    // The menu opened at once and the others were stacked as research, tree info, stamina, so they
    // come back in reverse. The check inside the loop is fatal because Enter presses the named
    // popup's button whether or not that popup is visible.
    for (EPopup open : {EPopup::InGameSetting, EPopup::StaminaPopup, EPopup::TreeInfoPopup,
                        EPopup::ResearchPopup}) {
        ASSERT_EQ(OnScreen(), std::vector<EPopup>{open});
        Enter(open);
    }
    EXPECT_TRUE(OnScreen().empty());
    // Emptying the stack must free the screen as well; otherwise this request would be stacked
    // with no open popup left to release it.
    Manager().ShowPopup(EPopup::StaminaPopup);
    EXPECT_EQ(OnScreen(), std::vector<EPopup>{EPopup::StaminaPopup}) << "the flag was cleared";
}

TEST_F(PopupManagerTest, AskingForTheOpenPopupAgainIsForgottenWhenItCloses) {
    Manager().ShowPopup(EPopup::ResearchPopup);
    Manager().ShowPopup(EPopup::StaminaPopup);
    // On a plain last-in-first-out stack this repeat would reopen research the moment it closed.
    // Stamina must come next instead, and then an empty screen, so the repeat leaves nothing
    // behind.
    Manager().ShowPopup(EPopup::ResearchPopup);
    Enter(EPopup::ResearchPopup);
    EXPECT_EQ(OnScreen(), std::vector<EPopup>{EPopup::StaminaPopup}) << "the one waiting below it";
    Enter(EPopup::StaminaPopup);
    EXPECT_TRUE(OnScreen().empty());
}

TEST_F(PopupManagerTest, ClosingWithNothingWaitingLetsTheNextRequestShowAtOnce) {
    Manager().ShowPopup(EPopup::TreeInfoPopup);
    // This close finds no request to pass the screen to, so it has to release the screen itself.
    Enter(EPopup::TreeInfoPopup);
    Manager().ShowPopup(EPopup::StaminaPopup);
    EXPECT_EQ(OnScreen(), std::vector<EPopup>{EPopup::StaminaPopup});
}

// A view outside the manager holds the screen, then lets go: the waiting
// popup it lets through holds the screen in its turn, so a later request
// waits behind it instead of opening a second popup over it.
TEST_F(PopupManagerTest, APopupShownBySetPopupOpenHoldsTheScreen) {
    Manager().SetPopupOpen(true);
    Manager().ShowPopup(EPopup::ResearchPopup);
    EXPECT_TRUE(OnScreen().empty());
    // Letting go does the same work as closing a popup: the stacked research request is shown
    // within this call.
    Manager().SetPopupOpen(false);
    EXPECT_EQ(OnScreen(), std::vector<EPopup>{EPopup::ResearchPopup});
    Manager().ShowPopup(EPopup::StaminaPopup);
    EXPECT_EQ(OnScreen(), std::vector<EPopup>{EPopup::ResearchPopup});
    Enter(EPopup::ResearchPopup);
    EXPECT_EQ(OnScreen(), std::vector<EPopup>{EPopup::StaminaPopup});
    Enter(EPopup::StaminaPopup);
    EXPECT_TRUE(OnScreen().empty());
    // Shows that the whole chain of outside hold, research and stamina ended with the screen free.
    Manager().ShowPopup(EPopup::TreeInfoPopup);
    EXPECT_EQ(OnScreen(), std::vector<EPopup>{EPopup::TreeInfoPopup});
}

TEST_F(PopupManagerTest, SetPopupOpenFalseWithNothingWaitingFreesTheScreen) {
    Manager().SetPopupOpen(true);
    // With nothing stacked the release has no visible effect, so the next request is what reveals
    // it.
    Manager().SetPopupOpen(false);
    Manager().ShowPopup(EPopup::StaminaPopup);
    EXPECT_EQ(OnScreen(), std::vector<EPopup>{EPopup::StaminaPopup});
}

TEST_F(PopupManagerTest, ActionsAddedToTheButtonsRunAfterTheWiredHandlerAndAccumulate) {
    std::vector<std::string> calls;
    PopupBase* popup = Get(EPopup::StaminaPopup);
    // IsShown is read when the listener runs, not when it is added. "hidden" therefore proves that
    // the wired handler, which closes the popup, ran before it.
    popup->EnterPopupBtnAddListener(
        [&] { calls.push_back(popup->IsShown() ? "shown" : "hidden"); });
    popup->EnterPopupBtnAddListener([&] { calls.push_back("second"); });
    Manager().ShowPopup(EPopup::StaminaPopup);
    Enter(EPopup::StaminaPopup);
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden", "second"}));
    // Clearing removes the wired closing handler together with the two listeners, so from here on
    // a press leaves the popup open.
    popup->ClearButtonEvent();
    Manager().ShowPopup(EPopup::StaminaPopup);
    Enter(EPopup::StaminaPopup);
    EXPECT_TRUE(Shown(EPopup::StaminaPopup)) << "the wired handler went too";
}

// A catalogue without the research popup: start-up fails at it, the popups
// made before it stay usable, the later ones are absent.
class MissingPopupTest : public PopupTest {
protected:
    // Makes a temporary copy of the content and edits the catalogue there, which leaves the source
    // tree untouched.
    void Configure(Engine::RuntimeConfig& config) override {
        namespace fs = std::filesystem;
        _content = std::make_unique<ZembrantTest::TempDir>();
        fs::copy(ZembrantTest::SourceDir() / "content", _content->Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        auto text = Engine::Files::ReadText(_content->Path() / "catalogue.json");
        ASSERT_TRUE(text);
        Engine::Json catalogue = Engine::Json::parse(*text);
        // The entries to keep go into a new array, so nothing is erased from the one being
        // iterated.
        Engine::Json kept = Engine::Json::array();
        for (const auto& entry : catalogue.at("assets")) {
            if (entry.at("key") != "ResearchPopup")
                kept.push_back(entry);
        }
        catalogue["assets"] = kept;
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before anything reads it.
        std::ofstream(_content->Path() / "catalogue.json") << catalogue.dump();
        // The source tree's own content directory is not a root here; the edited copy takes its
        // place.
        config.contentRoots = {ZembrantTest::BinaryDir() / "content", _content->Path()};
    }

    // Held by the fixture so that the copied files outlive Configure and are still there when the
    // test loads from them.
    std::unique_ptr<ZembrantTest::TempDir> _content;
};

TEST_F(MissingPopupTest, StartUpFailsAtTheMissingOneAndKeepsTheEarlierOnes) {
    LoadConfig();
    // InitializePopups would rethrow the failure out of the test, so the task is driven by hand
    // and its fault inspected.
    auto task = Manager().Initialize();
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 30));
    ASSERT_TRUE(task.IsFaulted());
    try {
        // GetResult rethrows the stored exception; FAIL covers the case where it returns. The
        // message has to contain the key in quotes, so a reader learns which popup stopped the
        // start-up.
        task.GetResult();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("'ResearchPopup'"), std::string::npos) << e.what();
    }
    EXPECT_NE(Get(EPopup::InGameSetting), nullptr);
    EXPECT_NE(Get(EPopup::TreeMergePopup), nullptr);
    // Creation stops at the first failure, so tree info and stamina are absent although their
    // catalogue entries were kept.
    for (EPopup absent : {EPopup::ResearchPopup, EPopup::TreeInfoPopup, EPopup::StaminaPopup})
        EXPECT_EQ(Get(absent), nullptr);

    // Start-up may have logged its failure; with an empty log, the next check sees what ShowPopup
    // writes for an absent popup, which is nothing.
    Log().Clear();
    Manager().ShowPopup(EPopup::ResearchPopup);
    EXPECT_TRUE(Log().Lines().empty());
    Manager().ShowPopup(EPopup::TreeMergePopup);
    EXPECT_TRUE(Shown(EPopup::TreeMergePopup)) << "the absent one did not take the screen";
    Enter(EPopup::TreeMergePopup);
    EXPECT_FALSE(Shown(EPopup::TreeMergePopup));
}

}  // namespace
}  // namespace PopupTests
