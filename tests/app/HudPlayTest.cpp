// Stage 1 of the booted game played through the HUD's own buttons, found by
// their object paths: an evolution picked on its card, the result left by
// the plain button, by the doubled reward through the advertisement
// stand-in and by the menu, each crediting the save once; and no skill offer
// opens in a whole stage.
#include <gtest/gtest.h>

#include <string>

#include "app/BootScene.h"
#include "engine/ads/LocalAdsService.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/TableEnums.h"
#include "game/data/DataManager.h"
#include "game/data/GameInitializer.h"
#include "game/data/SaveData_User.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/popups/EPopup.h"
#include "game/popups/PopupManager.h"
#include "game/stage/InGameManager.h"
#include "game/stage/StageController.h"
#include "game/stage/skill/SkillSelectionManager.h"
#include "game/stage/ui/StageResultView.h"
#include "presentation/popup/PopupBase.h"
#include "support/EngineTest.h"

namespace {

using Quarn::Stage::EGameState;
using Quarn::Stage::InGameManager;
using Quarn::Stage::StageController;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::ECurrency;

constexpr const char* MELEE_BUY = "InGameMainCanvas/Bottom/UnitPanel/Melee/Create";
constexpr const char* MELEE_EVOLVE = "InGameMainCanvas/Bottom/UnitPanel/Melee/Evolve";
constexpr const char* FIRST_CARD = "InGameMainCanvas/Full/UpgradeView/Panel/Cards/Card0";
constexpr const char* RESULT = "InGameMainCanvas/Full/Result/Parent";
constexpr const char* CLAIM = "InGameMainCanvas/Full/Result/Parent/Buttons/Claim";
constexpr const char* CLAIM_X2 = "InGameMainCanvas/Full/Result/Parent/Buttons/ClaimX2";
constexpr const char* MENU = "InGameMainCanvas/Top/Menu";

class HudPlayTest : public ZembrantTest::EngineTest {
protected:
    void Boot() {
        std::string error;
        ASSERT_TRUE(Zembrant::LoadBootScene(error)) << error;
        auto* boot = Engine::World::Find("BootScene")->GetComponent<Quarn::Data::GameInitializer>();
        ASSERT_TRUE(
            StepUntil([&] { return boot->IsFinished() || boot->IsShowingError(); }, 60 * 10));
        ASSERT_TRUE(boot->IsFinished());
        Quarn::Lobby::PlayableUpgradeHelper::Initialize();
    }

    static InGameManager& Manager() { return InGameManager::Instance(); }
    static Quarn::Data::SaveData_User& Save() {
        return *Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    }

    void Enter() {
        InGameManager::SetGameState(EGameState::InGame);
        Manager().LoadStage(1, "Stage_01", "스테이지_교외").Forget();
        ASSERT_TRUE(StepUntil([] { return !Manager().IsLoading(); }, 60 * 20));
        ASSERT_NE(Manager().Stage(), nullptr);
        ASSERT_NE(Engine::World::Find(MELEE_BUY), nullptr);
    }

    // A player's tap on what the path names; false when it cannot be tapped.
    static bool Tap(const std::string& path) {
        Engine::GameObject* object = Engine::World::Find(path);
        if (object == nullptr || !object->ActiveInHierarchy())
            return false;
        auto* button = object->GetComponent<Engine::Button>();
        if (button == nullptr || !button->interactable)
            return false;
        button->Press();
        return true;
    }

    static bool Shown(const std::string& path) {
        Engine::GameObject* object = Engine::World::Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }

    // A victory with 120 coins and 7 diamonds, its result on screen.
    void WinWithLoot() {
        StageController* stage = Manager().Stage();
        stage->AddCoin(ECurrency::Coin, 120);
        stage->AddCoin(ECurrency::Diamond, 7);
        stage->CheckDefeatCamp(ECampTeam::Zombie);
        ASSERT_TRUE(StepUntil([] { return Shown(RESULT); }, 60 * 10));
        coinsShown = StageController::RewardCoins(120);
    }

    bool BackInTheLobby() {
        return StepUntil([] { return InGameManager::GameState() == EGameState::Lobby; }, 60 * 10);
    }

    int coinsShown = 0;
};

// Research for the first evolution, a tap on the evolve button and on the
// gardener's card: the line sends gardeners from then on.
TEST_F(HudPlayTest, AnEvolutionIsPickedOnItsCardAndTheLineBuysTheNewUnit) {
    Boot();
    Save().UnitData().UnitUnlock(1003);
    Enter();
    StageController* stage = Manager().Stage();
    stage->AddResearch(10.0f);
    Step();
    ASSERT_TRUE(Tap(MELEE_EVOLVE));
    ASSERT_TRUE(Shown(FIRST_CARD));
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(Tap(FIRST_CARD));
    EXPECT_FALSE(Shown(FIRST_CARD));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Quarn::Lobby::PlayableUpgradeHelper::GetUnit(Vexil::Mendro::EUnitType::Melee),
              Vexil::Mendro::EUnit::Gardener);
    stage->AddFood(500);
    Step();
    ASSERT_TRUE(Tap(MELEE_BUY));
    EXPECT_LT(stage->CurrentFood(), 500.0f);
}

// The plain button: one press credits the shown coins and diamonds; the
// doubled reward and a second press can no longer be had.
TEST_F(HudPlayTest, ThePlainButtonCreditsTheResultOnce) {
    Boot();
    Save().UnitData().UnitUnlock(Vexil::Mendro::ConfigValues::GetIntValue(
        Vexil::Mendro::ConfigValues::KEY_DEFAULT_RANGED_ID));
    Enter();
    int coins = Save().CurrencyData().Coin();
    int diamonds = Save().CurrencyData().Diamond();
    WinWithLoot();
    ASSERT_TRUE(Shown(CLAIM_X2)) << "the save owns the default ranged unit";
    ASSERT_TRUE(Tap(CLAIM));
    EXPECT_FALSE(Tap(CLAIM));
    EXPECT_FALSE(Tap(CLAIM_X2));
    ASSERT_TRUE(BackInTheLobby());
    Manager().StageToLobby(true);
    Step(60);
    EXPECT_EQ(Save().CurrencyData().Coin(), coins + coinsShown);
    EXPECT_EQ(Save().CurrencyData().Diamond(), diamonds + 7);
}

// The doubled reward through the advertisement stand-in: both buttons close
// at the press, and the watched advertisement credits twice the coins once.
TEST_F(HudPlayTest, TheDoubledRewardCreditsTwiceTheCoinsOnceAfterTheAdvertisement) {
    Boot();
    Save().UnitData().UnitUnlock(Vexil::Mendro::ConfigValues::GetIntValue(
        Vexil::Mendro::ConfigValues::KEY_DEFAULT_RANGED_ID));
    Enter();
    int coins = Save().CurrencyData().Coin();
    int diamonds = Save().CurrencyData().Diamond();
    WinWithLoot();
    ASSERT_TRUE(Tap(CLAIM_X2));
    EXPECT_FALSE(Tap(CLAIM)) << "closed while the advertisement plays";
    EXPECT_FALSE(Tap(CLAIM_X2));
    ASSERT_TRUE(BackInTheLobby());
    Step(60);
    EXPECT_EQ(Save().CurrencyData().Coin(), coins + 2 * coinsShown);
    EXPECT_EQ(Save().CurrencyData().Diamond(), diamonds + 7);
}

// An advertisement that brings no reward opens both buttons again.
TEST_F(HudPlayTest, AFailedAdvertisementGivesTheButtonsBack) {
    Engine::Ads::LocalAdsService::Instance()->Settings().rewarded.show =
        Engine::Ads::LocalShowOutcome::ClosedEarly;
    Boot();
    Save().UnitData().UnitUnlock(Vexil::Mendro::ConfigValues::GetIntValue(
        Vexil::Mendro::ConfigValues::KEY_DEFAULT_RANGED_ID));
    Enter();
    int coins = Save().CurrencyData().Coin();
    WinWithLoot();
    ASSERT_TRUE(Tap(CLAIM_X2));
    ASSERT_TRUE(StepUntil([] { return Tap(CLAIM); }, 60 * 10));
    ASSERT_TRUE(BackInTheLobby());
    EXPECT_EQ(Save().CurrencyData().Coin(), coins + coinsShown);
}

// The menu's exit over the result leaves the stage and credits the result
// once; its buttons give nothing more afterwards.
TEST_F(HudPlayTest, TheMenuExitOverTheResultCreditsItOnce) {
    Boot();
    Enter();
    int coins = Save().CurrencyData().Coin();
    WinWithLoot();
    ASSERT_TRUE(Tap(MENU));
    auto* popup =
        Quarn::Popup::PopupManager::Instance().GetPopup(Quarn::Popup::EPopup::InGameSetting);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(StepUntil([&] { return popup->IsShown(); }, 60));
    ASSERT_NE(popup->ExitButton(), nullptr);
    popup->ExitButton()->Press();
    Tap(CLAIM);
    ASSERT_TRUE(BackInTheLobby());
    Step(60);
    EXPECT_EQ(Save().CurrencyData().Coin(), coins + coinsShown);
}

// A whole stage lost without a purchase: the skill offer never opens.
TEST_F(HudPlayTest, NoSkillOfferOpensInAWholeStage) {
    Boot();
    Enter();
    auto& skills = Quarn::Stage::SkillSelectionManager::Instance();
    bool offered = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            offered = offered || skills.IsOfferOpen();
            return Shown(RESULT);
        },
        60 * 600));
    EXPECT_FALSE(offered);
    ASSERT_TRUE(Tap(CLAIM));
    EXPECT_TRUE(BackInTheLobby());
}

}  // namespace
