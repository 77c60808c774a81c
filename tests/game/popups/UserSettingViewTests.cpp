// The in-stage menu's music and haptics switches: stored settings flipped
// by clicks, the music refresh after the change, the switch's look, and the
// one-time set-up.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "game/popups/InGameMenuPopup.h"
#include "game/popups/UserSettingView.h"
#include "tests/game/popups/PopupTestSupport.h"

namespace PopupTests {
namespace {

using Quarn::Popup::InGameMenuPopup;
using Quarn::Popup::UserSettingView;

// Presses the in-game menu's two switches and checks what follows in the setting record, the
// sprites and the music action. The fixture builds the popups and takes the menu and its settings
// view; a test then gives the menu a record and shows it, and that first showing ties the switches
// to the record. Tests about storage use the real save and read PlayerPrefs, while the others use
// a fake record that counts its flips. A record or music action has to be in place before the menu
// is first shown to take effect.
class FakeSetting : public Quarn::Data::ISetting {
public:
    FakeSetting(bool bgm, bool haptic) : bgm(bgm), haptic(haptic) {}
    void ChangeBGMSetting() override {
        bgm = !bgm;
        ++bgmChanges;
    }
    void ChangeHapticSetting() override {
        haptic = !haptic;
        ++hapticChanges;
    }
    bool IsBGM() const override { return bgm; }
    bool IsHaptic() const override { return haptic; }

    bool bgm;
    bool haptic;
    // Counted apart from the flags because an even number of flips leaves a flag as it was: a
    // click handled twice would read 2 here but look like no change in bgm.
    int bgmChanges = 0;
    int hapticChanges = 0;
};

class UserSettingViewTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        LoadConfig();
        InitializePopups();
        _menu = Get<InGameMenuPopup>(EPopup::InGameSetting);
        _view = _menu->SettingView();
        // A fatal failure here keeps googletest from running the test body, which uses _view
        // without a check of its own.
        ASSERT_NE(_view, nullptr);
    }

    // The switches take their record when the menu is first shown.
    void ShowWith(Quarn::Data::ISetting* setting) {
        _menu->GetSettingData(setting, nullptr);
        Manager().ShowPopup(EPopup::InGameSetting);
    }

    InGameMenuPopup* _menu = nullptr;
    UserSettingView* _view = nullptr;
};

TEST_F(UserSettingViewTest, TheMusicSwitchFlipsTheStoredSettingAndThenRefreshesTheMusic) {
    Quarn::Data::SaveData_User& save = StartSave();
    std::vector<int> storedAtRefresh;
    // Reads the stored value from inside the refresh, so the list proves the order: a refresh run
    // before the flip was stored would record 0 on the first click.
    _menu->GetSettingData(&save.SettingData(), [&] {
        storedAtRefresh.push_back(Engine::PlayerPrefs::GetInt("bgm", 0));
    });
    Manager().ShowPopup(EPopup::InGameSetting);
    ASSERT_TRUE(_view->IsInitialized()) << "the first showing sets the switches up";
    const UserSettingView::ToggleMenu& music = _view->BgmToggle();
    ASSERT_TRUE(music.IsOn());

    music.ToggleButton()->Press();
    // The stored number runs against the switch: 0, also the default for a missing key, is on and
    // 1 is off.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("bgm", 0), 1) << "stored off";
    EXPECT_FALSE(save.SettingData().IsBGM());
    EXPECT_FALSE(music.IsOn());
    EXPECT_EQ(storedAtRefresh, std::vector<int>{1}) << "the refresh saw the new setting";

    music.ToggleButton()->Press();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("bgm", 0), 0);
    // The extra parentheses keep the comma in {1, 0} from splitting the macro's arguments; the
    // one-element list above needs none.
    EXPECT_EQ(storedAtRefresh, (std::vector<int>{1, 0}));
}

TEST_F(UserSettingViewTest, TheHapticsSwitchFlipsItsSettingAndRunsNothingElse) {
    Quarn::Data::SaveData_User& save = StartSave();
    int refreshes = 0;
    _menu->GetSettingData(&save.SettingData(), [&] { ++refreshes; });
    Manager().ShowPopup(EPopup::InGameSetting);
    _view->HapticToggle().ToggleButton()->Press();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("haptic", 0), 1);
    EXPECT_FALSE(save.SettingData().IsHaptic());
    EXPECT_TRUE(save.SettingData().IsBGM());
    EXPECT_EQ(refreshes, 0);
}

class SwitchLook : public UserSettingViewTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SwitchLook, OnPutsTheKnobLeftWithTheFirstSpritesOffRightWithTheSecond) {
    // The two switches start in opposite states, so either parameter checks both looks, and the
    // other swaps which switch shows which.
    FakeSetting setting(GetParam(), !GetParam());
    ShowWith(&setting);
    // The first pass checks the starting look and then clicks; the second checks the look after
    // that click and leaves the switch alone.
    for (bool clicked : {false, true}) {
        for (const UserSettingView::ToggleMenu* toggle :
             {&_view->BgmToggle(), &_view->HapticToggle()}) {
            const bool on = toggle->IsOn();
            const size_t index = on ? 0 : 1;
            const float x = on ? 0.0f : 1.0f;
            Engine::RectTransform* knob = toggle->ToggleCircle();
            EXPECT_EQ(knob->AnchorMin(), Engine::Vector2(x, 0.5f));
            EXPECT_EQ(knob->AnchorMax(), Engine::Vector2(x, 0.5f));
            // Anchors and pivot share the same x, so at zero offset the knob lies flush with its
            // parent's side: left edge on left edge at 0, right on right at 1.
            EXPECT_EQ(knob->Pivot(), Engine::Vector2(x, 0.5f));
            EXPECT_EQ(knob->AnchoredPosition(), Engine::Vector2(0.0f, 0.0f));
            ASSERT_EQ(toggle->ToggleSprites().size(), 2u);
            // The sprites must differ, or the next check would pass with either index.
            EXPECT_NE(toggle->ToggleSprites()[0], toggle->ToggleSprites()[1]);
            EXPECT_EQ(toggle->ToggleImage()->sprite, toggle->ToggleSprites()[index]);
            EXPECT_EQ(toggle->MenuImage()->sprite, toggle->OnOffSprites()[index]);
            if (!clicked)
                toggle->ToggleButton()->Press();
        }
    }
    EXPECT_EQ(_view->BgmToggle().IsOn(), !GetParam()) << "one click flipped it";
}

INSTANTIATE_TEST_SUITE_P(States, SwitchLook, ::testing::Bool());

TEST_F(UserSettingViewTest, ASecondInitWithAnotherRecordChangesNothing) {
    FakeSetting first(true, true);
    FakeSetting second(false, false);
    ShowWith(&first);
    // Had this record been taken, the music switch would read off and its knob would stand at x =
    // 1.
    _view->Init(&second);
    EXPECT_TRUE(_view->BgmToggle().IsOn());
    EXPECT_EQ(_view->BgmToggle().ToggleCircle()->AnchorMin().x, 0.0f);
    _view->BgmToggle().ToggleButton()->Press();
    _view->HapticToggle().ToggleButton()->Press();
    // Exactly one flip also shows that the second Init did not hook the buttons up again.
    EXPECT_EQ(first.bgmChanges, 1);
    EXPECT_EQ(first.hapticChanges, 1);
    EXPECT_EQ(second.bgmChanges + second.hapticChanges, 0);
}

TEST_F(UserSettingViewTest, TheMusicActionIsFixedWhenTheSwitchesAreSetUp) {
    FakeSetting setting(true, true);
    std::vector<int> calls;
    // Added before the showing, so it is part of the action the switch takes at set-up; the one
    // added after ShowWith is not called.
    _view->OnBGMVolume.Add([&] { calls.push_back(1); });
    ShowWith(&setting);
    _view->OnBGMVolume.Add([&] { calls.push_back(2); });
    _view->BgmToggle().ToggleButton()->Press();
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_EQ(setting.bgmChanges, 1);
}

}  // namespace
}  // namespace PopupTests
