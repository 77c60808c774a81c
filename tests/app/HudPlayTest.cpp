// Stage 1 of the booted game played through the HUD's own buttons, found by
// their object paths: an evolution picked on its card, the result left by
// the plain button, by the doubled reward through the advertisement
// stand-in and by the menu, each crediting the save once; and no skill offer
// opens in a whole stage. From a save that has not seen them, the stage's
// tutorial chain is played by presses on the highlighted copies alone, and a
// stage left under a tutorial step saves none of its flags.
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
#include "game/data/ETutorial.h"
#include "game/data/GameInitializer.h"
#include "game/data/SaveData_User.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/lobby/TutorialManager.h"
#include "game/popups/EPopup.h"
#include "game/popups/PopupManager.h"
#include "game/stage/InGameManager.h"
#include "game/stage/StageController.h"
#include "game/stage/skill/SkillSelectionManager.h"
#include "game/stage/tutorial/StageTutorialSteps.h"
#include "game/stage/ui/StageResultView.h"
#include "presentation/popup/PopupBase.h"
#include "support/EngineTest.h"
#include "tests/app/PlayScript.h"

namespace {

using Quarn::Data::ETutorial;
using Quarn::Lobby::TutorialManager;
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
constexpr const char* HIGHLIGHT = "InGameMainCanvas/TutorialLayer/ButtonTutorial";
constexpr const char* COPY = "InGameMainCanvas/TutorialLayer/ButtonTutorial/Button";

class HudPlayTest : public ZembrantTest::EngineTest {
protected:
    // The stage's tutorials count as seen unless a test says otherwise.
    void Boot(bool stageTutorialsSeen = true) {
        std::string error;
        ASSERT_TRUE(Zembrant::LoadBootScene(error)) << error;
        auto* boot = Engine::World::Find("BootScene")->GetComponent<Quarn::Data::GameInitializer>();
        ASSERT_TRUE(
            StepUntil([&] { return boot->IsFinished() || boot->IsShowingError(); }, 60 * 10));
        ASSERT_TRUE(boot->IsFinished());
        Quarn::Lobby::PlayableUpgradeHelper::Initialize();
        if (stageTutorialsSeen) {
            Save().TutorialData().SetTutorial(ETutorial::FirstUnitSpawn, true);
            Save().TutorialData().SetTutorial(ETutorial::FirstAdWatch, true);
        }
    }

    // What the save file on disk says, read afresh.
    static bool SavedFlag(ETutorial flag) {
        Quarn::Data::SaveData_User disk;
        disk.Load();
        return disk.TutorialData().IsSuccessTutorial(flag);
    }

    void Play(const std::string& script, int maxFrames = 60 * 60) {
        ZembrantTest::PlayScript(script, "stage-tutorial.txt", maxFrames, [this] { Step(); });
    }

    template <class T>
    static bool Highlighting() {
        return dynamic_cast<T*>(TutorialManager::FirstStep()) != nullptr && Shown(HIGHLIGHT);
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
    // A finger's tap: the menu is drawn over the result's dim, not under it.
    Play(ZembrantTest::TapScript(MENU, 2));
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

// From a save that has seen no stage tutorial: the first purchase once the
// food covers it, the food advertisement, the first evolution; each
// highlighted copy is the only thing pressed, the stage stands still under
// each highlight and runs again after it, and each flag is on disk as the
// step ends.
TEST_F(HudPlayTest, TheStageTutorialChainIsPlayedThroughItsCopiesToItsSavedFlags) {
    Boot(false);
    Save().UnitData().UnitUnlock(1003);
    Enter();
    StageController* stage = Manager().Stage();
    using Quarn::Tutorial::FirstADWatchTutorial;
    using Quarn::Tutorial::FirstUnitSpawnTutorial;
    using Quarn::Tutorial::FirstUnitUpgradeTutorial;

    ASSERT_TRUE(StepUntil([] { return Highlighting<FirstUnitSpawnTutorial>(); }, 60 * 30));
    EXPECT_GE(stage->CurrentFood(), static_cast<float>(FirstUnitSpawnTutorial::CreateCost()));
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    float food = stage->CurrentFood();
    Step(30);
    EXPECT_EQ(stage->CurrentFood(), food) << "the stage stands still under the highlight";
    Play(ZembrantTest::TapScript(COPY, 2));
    EXPECT_LT(stage->CurrentFood(), food) << "the copy bought the unit";
    EXPECT_TRUE(SavedFlag(ETutorial::FirstUnitSpawn));
    EXPECT_FALSE(SavedFlag(ETutorial::FirstAdWatch));

    ASSERT_TRUE(StepUntil([] { return Highlighting<FirstADWatchTutorial>(); }, 60));
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    float research = stage->CurrentResearch();
    Play(ZembrantTest::TapScript(COPY, 2));
    EXPECT_GT(stage->CurrentResearch(), research) << "the reward, without an advertisement";
    EXPECT_TRUE(SavedFlag(ETutorial::FirstAdWatch));

    ASSERT_TRUE(StepUntil([] { return Highlighting<FirstUnitUpgradeTutorial>(); }, 60));
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Play(ZembrantTest::TapScript(COPY, 2));
    ASSERT_TRUE(Shown(FIRST_CARD));
    EXPECT_FALSE(Shown(HIGHLIGHT)) << "the copy would stay over the evolution view";
    Play(ZembrantTest::TapScript(FIRST_CARD, 2));
    EXPECT_FALSE(TutorialManager::IsTutorial());
    EXPECT_EQ(Quarn::Lobby::PlayableUpgradeHelper::GetUnit(Vexil::Mendro::EUnitType::Melee),
              Vexil::Mendro::EUnit::Gardener);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "never left paused";
    food = stage->CurrentFood();
    Step(60 * 4);
    EXPECT_GT(stage->CurrentFood(), food) << "the stage runs on";
}

// Food exactly at the default melee unit's cost is enough: the highlight
// follows a tenth of a second later.
TEST_F(HudPlayTest, TheFirstPurchaseIsHighlightedATenthOfASecondAfterTheFoodCoversIt) {
    Boot(false);
    Enter();
    StageController* stage = Manager().Stage();
    const int cost = Quarn::Tutorial::FirstUnitSpawnTutorial::CreateCost();
    ASSERT_LT(stage->CurrentFood(), static_cast<float>(cost)) << "the barn has not paid yet";
    stage->AddFood(cost - static_cast<int>(stage->CurrentFood()));
    ASSERT_EQ(stage->CurrentFood(), static_cast<float>(cost));
    Step(3);
    EXPECT_FALSE(Shown(HIGHLIGHT));
    EXPECT_TRUE(StepUntil([] { return Shown(HIGHLIGHT); }, 12));
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
}

// Leaving by the menu while the first purchase still waits for food, and a
// defeat under its highlight: the steps leave the queue, nothing is saved,
// nothing stays paused, and the next stage teaches again.
TEST_F(HudPlayTest, AStageLeftUnderItsTutorialSavesNoFlagAndTeachesAgain) {
    Boot(false);
    Save().UnitData().UnitUnlock(1003);
    Enter();
    ASSERT_TRUE(TutorialManager::IsTutorial());
    ASSERT_TRUE(Tap(MENU));
    auto* popup =
        Quarn::Popup::PopupManager::Instance().GetPopup(Quarn::Popup::EPopup::InGameSetting);
    ASSERT_TRUE(StepUntil([&] { return popup->IsShown(); }, 60));
    popup->ExitButton()->Press();
    ASSERT_TRUE(BackInTheLobby());
    Step(60);
    EXPECT_FALSE(TutorialManager::IsTutorial());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(SavedFlag(ETutorial::FirstUnitSpawn));
    EXPECT_FALSE(SavedFlag(ETutorial::FirstAdWatch));

    Enter();
    ASSERT_TRUE(
        StepUntil([] { return Highlighting<Quarn::Tutorial::FirstUnitSpawnTutorial>(); }, 60 * 30));
    ASSERT_EQ(Engine::Time::TimeScale(), 0.0f);
    Manager().Stage()->CheckDefeatCamp(ECampTeam::Human);
    EXPECT_FALSE(TutorialManager::IsTutorial());
    EXPECT_FALSE(Shown(HIGHLIGHT));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    ASSERT_TRUE(StepUntil([] { return Shown(RESULT); }, 60 * 10));
    ASSERT_TRUE(Tap(CLAIM));
    ASSERT_TRUE(BackInTheLobby());
    Step(60);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(SavedFlag(ETutorial::FirstUnitSpawn));
}

}  // namespace
