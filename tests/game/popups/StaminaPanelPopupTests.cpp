// The stamina bar's button: the first press hands the save data to the
// stamina popup, every press asks the popup manager to show it.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/popups/StaminaPopup.h"
#include "game/ui/StaminaPanel.h"
#include "tests/game/popups/PopupTestSupport.h"

namespace PopupTests {
namespace {

using Quarn::Popup::StaminaPopup;

// Presses the stamina bar's button by calling ShowPopup on a panel made on a bare game object,
// then looks at the popup it opens. SetUp starts the save but leaves creating the popups to each
// test, because one of them needs the time before they exist.
class StaminaPanelPopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        _save = &StartSave();
        LoadConfig();
        _panel = Engine::GameObject::Create("StaminaPanel", true)
                     ->AddComponent<Quarn::Lobby::StaminaPanel>();
    }

    Quarn::Data::SaveData_User* _save = nullptr;
    Quarn::Lobby::StaminaPanel* _panel = nullptr;
};

TEST_F(StaminaPanelPopupTest, WithoutTheStaminaPopupTheButtonDoesNothing) {
    _panel->ShowPopup();
    // Had the press been stacked or taken the screen, this release would act on it; it must pass
    // without an error.
    Manager().SetPopupOpen(false);
    EXPECT_EQ(Log().Count(Engine::LogLevel::Error), 0u);
    InitializePopups();
    _panel->ShowPopup();
    EXPECT_TRUE(Shown(EPopup::StaminaPopup)) << "the earlier press remembered nothing";
}

TEST_F(StaminaPanelPopupTest, OnlyTheFirstPressGivesThePopupTheDaysCounts) {
    InitializePopups();
    auto* popup = Get<StaminaPopup>(EPopup::StaminaPopup);
    _panel->ShowPopup();
    ASSERT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->FreeEnergyText()->GetText(), "Free (3/3)");
    Enter(EPopup::StaminaPopup);

    // The save now has 2 free refills left while the popup still counts 3, so a second hand-over
    // would show up as 2.
    _save->TimeData().FreeEnergyCountDecrease();
    _panel->ShowPopup();
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->FreeEnergyCount(), 3) << "the popup counts on its own";
}

TEST_F(StaminaPanelPopupTest, WhileAnotherPopupIsOpenThePopupWaits) {
    InitializePopups();
    Manager().ShowPopup(EPopup::ResearchPopup);
    _panel->ShowPopup();
    EXPECT_FALSE(Shown(EPopup::StaminaPopup));
    Enter(EPopup::ResearchPopup);
    EXPECT_TRUE(Shown(EPopup::StaminaPopup));
}

}  // namespace
}  // namespace PopupTests
