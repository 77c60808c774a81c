// The lobby's smaller pieces: the upgrade bar's fill and its two actions,
// the general red dot, a button's press animation, the hero popup with no
// increase, the tier-up panel's looks and the currency bars' test buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "framework/core/VexilBuildSetting.h"
#include "game/data/CurrencyManager.h"
#include "game/lobby/Reddot.h"
#include "game/lobby/TierUpViews.h"
#include "game/lobby/UpgradeEffects.h"
#include "game/lobby/UpgradeProgress.h"
#include "game/ui/CurrencyView.h"
#include "tests/game/lobby/LobbyTest.h"

namespace LobbyTests {
namespace {

using Quarn::Lobby::Reddot;
using Quarn::Lobby::ReddotType;
using Quarn::Lobby::UpgradeProgress;
using VexilFramework::Core::VexilBuildSetting;

// Tries out single lobby widgets inside a booted lobby, because their animations and lookups need
// a live, active scene. Most tests share one prepared save and boot, put a widget under the Stage
// tab or take one the lobby already has, then step frames and look at its state midway or at the
// end. The last suite leaves this fixture aside, as its deploy setting has to be in place before
// the boot.
class LobbyPiecesTest : public LobbyGameTest {
protected:
    void SetUp() override {
        LobbyGameTest::SetUp();
        PrepareSave();
        ASSERT_TRUE(Boot());
    }
};

// One fill of a bar whose full amount is 4, with the callbacks expected in the order they should
// arrive.
struct FillCase {
    bool isInit;
    float current;
    std::vector<std::string> calls;
};

class BarFillTest : public LobbyPiecesTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(BarFillTest, TheBarCallsItsCompletionOnlyWhenAnAnimatedFillEndsFull) {
    auto* bar =
        Engine::Assets::Instantiate<UpgradeProgress>("UpgradeProgress", Stage()->GetTransform());
    OpenTab(Quarn::Lobby::ELobbyCategory::Stage);
    // The 4 is the amount that fills the bar: the checks below expect a fill of current / 4.
    bar->Init(0, 0.0f, 600.0f, 4, false);
    std::vector<std::string> calls;

    bar->SetFillAmount(
        GetParam().isInit, GetParam().current, [&] { calls.push_back("complete"); },
        [&] { calls.push_back("done"); });
    // Long enough for the animated fill and its glow to finish, so a callback that is missing by
    // now is not merely late.
    Step(40);

    EXPECT_EQ(calls, GetParam().calls);
    // The fill is not capped: a current of 5 reads as 5 / 4 = 1.25.
    EXPECT_FLOAT_EQ(bar->FillAmount(), GetParam().current / 4.0f);
}

// 3 of 4 stops short, so only "done" comes. 4 and 5 reach or pass the end and bring "complete"
// first. The last case is just as full but is an initial fill, which must not count as a
// completion again.
INSTANTIATE_TEST_SUITE_P(Fills, BarFillTest,
                         ::testing::Values(FillCase{false, 3.0f, {"done"}},
                                           FillCase{false, 4.0f, {"complete", "done"}},
                                           FillCase{false, 5.0f, {"complete", "done"}},
                                           FillCase{true, 4.0f, {"done"}}));

TEST_F(LobbyPiecesTest, AHiddenBarNeitherAnimatesNorCallsBack) {
    auto* bar =
        Engine::Assets::Instantiate<UpgradeProgress>("UpgradeProgress", Stage()->GetTransform());
    bar->Init(0, 0.0f, 600.0f, 2, false);
    // Hidden before the fill is asked for, so the request itself is ignored: the amount stays at 0
    // and neither callback runs.
    bar->Hide();
    int calls = 0;
    bar->SetFillAmount(
        false, 2.0f, [&] { ++calls; }, [&] { ++calls; });
    Step(40);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);
}

TEST_F(LobbyPiecesTest, ABarFillGlowsItsOwnMaterialOnly) {
    // Both bars come from one template, so a glow written to a shared material would show up on
    // the second as well.
    auto* first =
        Engine::Assets::Instantiate<UpgradeProgress>("UpgradeProgress", Stage()->GetTransform());
    auto* second =
        Engine::Assets::Instantiate<UpgradeProgress>("UpgradeProgress", Stage()->GetTransform());
    OpenTab(Quarn::Lobby::ELobbyCategory::Stage);
    first->Init(0, 0.0f, 600.0f, 2, false);
    second->Init(0, 0.0f, 600.0f, 2, false);
    // Empty callbacks are allowed here. Eight frames then land inside the glow, and thirty more
    // see it gone.
    first->SetFillAmount(false, 1.0f, {}, {});
    Step(8);
    EXPECT_GT(first->GlowMaterial()->GetFloat("_Glow"), 0.0f);
    EXPECT_FLOAT_EQ(second->GlowMaterial()->GetFloat("_Glow"), 0.0f);
    Step(30);
    EXPECT_FLOAT_EQ(first->GlowMaterial()->GetFloat("_Glow"), 0.0f) << "and it fades again";
}

TEST_F(LobbyPiecesTest, ARedDotShowsWhileAnyOfItsNotificationsIsOn) {
    auto make = [](std::vector<ReddotType> types) {
        auto* dot = Engine::GameObject::Create("Dot")->AddComponent<Reddot>();
        // The types are set before the dot's first frame, when it decides whether to hide itself.
        dot->SetTypes(std::move(types));
        return dot;
    };
    Reddot* example = make({ReddotType::Example});
    Reddot* none = make({});
    Step();
    EXPECT_FALSE(example->IsShown()) << "nothing notifies, so a placed dot hides itself";
    // Exactly the two made here, so the booted lobby has no live dot of this kind that could
    // disturb the count.
    EXPECT_EQ(Reddot::LiveCount(), 2u);

    Reddot::Notify(ReddotType::Example, true);
    EXPECT_TRUE(example->IsShown());
    // A dot without types listens to nothing and stays hidden while others light up.
    EXPECT_FALSE(none->IsShown());
    Reddot::Notify(ReddotType::None, false);
    EXPECT_TRUE(example->IsShown()) << "None changes nothing";
    Reddot::Notify(ReddotType::Example, false);
    EXPECT_FALSE(example->IsShown());
}

TEST_F(LobbyPiecesTest, APressDuringThePressAnimationNeitherRestartsItNorLosesTheScale) {
    auto* object = Engine::GameObject::Create("Button", true);
    object->GetTransform()->SetParent(Stage()->GetTransform(), false);
    OpenTab(Quarn::Lobby::ELobbyCategory::Stage);
    object->AddComponent<Engine::Image>();
    auto* button = object->AddComponent<Engine::Button>();
    auto* effect = object->AddComponent<Quarn::Lobby::ButtonTweenEffect>();
    int clicks = 0;
    Step();
    // The empty listener added next must be harmless: the two presses still count as two clicks.
    effect->AddListener([&] { ++clicks; });
    effect->AddListener({});

    button->Press();
    Step(3);
    ASSERT_TRUE(effect->IsPlaying());
    // This press arrives while the scale is off its resting value. An animation restarted from
    // here would take that as its start and end on a wrong size.
    button->Press();
    Step(20);

    // The second press is still a click; only its animation is skipped.
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(effect->IsPlaying());
    Engine::Vector3 scale = object->GetTransform()->LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 1.0f) << "the press ends on the scale it started from";
}

TEST_F(LobbyPiecesTest, AHeroPopupWithoutAnIncreaseEndsOnTheOldValues) {
    auto* popup = Upgrade()->HeroPopup();
    // The arguments are health, its increase, attack and its increase. With both increases at 0
    // the count must end on 500 and 20 and not keep running.
    popup->Show(500.0f, 0.0f, 20.0f, 0.0f);
    popup->UpdateStatus();
    Step(60);
    EXPECT_EQ(popup->CurrentHpText()->text, "500");
    EXPECT_EQ(popup->CurrentAtkText()->text, "20");
    EXPECT_FALSE(popup->IsCounting());
    popup->Hide();
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(LobbyPiecesTest, AnUnaffordableTierUpShowsItsSecondLookAndCannotBePressed) {
    auto* panel = Upgrade()->TierUpPanelView();
    panel->Refresh(false);
    EXPECT_FALSE(panel->Button()->interactable);
    EXPECT_EQ(panel->Button()->GetComponent<Engine::Image>()->sprite->Name(), "lobby_button_grey");
    // Refreshing again with enough means has to undo the disabled state, as one panel serves both
    // looks.
    panel->Refresh(true);
    EXPECT_TRUE(panel->Button()->interactable);
}

// Built on LobbyGameTest because LobbyPiecesTest boots in SetUp, too early for the test to choose
// the deploy setting.
class CurrencyTestButtonTest : public LobbyGameTest,
                               public ::testing::WithParamInterface<VexilBuildSetting::EDeploy> {};

TEST_P(CurrencyTestButtonTest, TheBarsTestButtonsExistOnlyInDevelopersBuilds) {
    PrepareSave();
    VexilBuildSetting::Instance()->SetDeploy(GetParam());
    ASSERT_TRUE(Boot());
    bool dev = GetParam() == VexilBuildSetting::EDeploy::DEV;
    // Looked up from the world root, as the currency bars stand outside LobbyView, where Find
    // would search. The spelling of the path is the object's actual name.
    auto* cheat = Engine::World::Find("CurerncyView/CurrencyPanel/CoinPanel/Panel/Cheat");
    ASSERT_NE(cheat, nullptr);
    EXPECT_EQ(cheat->ActiveSelf(), dev);

    int coins = Save().CurrencyData().Coin();
    // The event is raised directly, even on the hidden button, so the service case shows that no
    // coins come from it and not just that it cannot be seen.
    cheat->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Save().CurrencyData().Coin(), dev ? coins + 1000 : coins);
}

INSTANTIATE_TEST_SUITE_P(Deploys, CurrencyTestButtonTest,
                         ::testing::Values(VexilBuildSetting::EDeploy::DEV,
                                           VexilBuildSetting::EDeploy::SERVICE));

}  // namespace
}  // namespace LobbyTests
