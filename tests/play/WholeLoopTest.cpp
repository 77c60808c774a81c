// The loop a player goes round: the first start, the first stage won
// through the HUD, its rewards, the lobby with the next stage open; a stage
// lost and one left through the menu; an upgrade bought in the lobby and
// met in the next stage; the game put away and brought back mid-stage.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/TableEnums.h"
#include "game/data/TimeData.h"
#include "game/data/TutorialData.h"
#include "game/data/UnitData.h"
#include "game/data/UpgradeData.h"
#include "game/stage/InGameManager.h"
#include "game/stage/StageController.h"
#include "game/stage/orchard/AppleTreeController.h"
#include "game/units/PoolManager.h"
#include "presentation/assets/ResourceUtil.h"
#include "tests/play/PlayFixture.h"

namespace {

using Quarn::Stage::InGameManager;
using Quarn::Stage::StageController;
using Vexil::Mendro::ConfigValues;
using namespace ZembrantPlay;

constexpr const char* STAGE_REWARD = "LobbyView/Pages/Stage/RewardButton";
constexpr const char* STAGE_REWARD_COLLECT =
    "LobbyView/Pages/Stage/RewardView/Parent/Panel/CollectButton";
constexpr const char* STAGE_REWARD_EXIT =
    "LobbyView/Pages/Stage/RewardView/Parent/Panel/ExitButton";

int StaminaPerPlay() {
    return ConfigValues::GetIntValue(ConfigValues::KEY_STAMINA_PER_PLAY);
}

class WholeLoopTest : public PlayTest {
protected:
    // What the save says now, beside what its file says.
    void ExpectFileMatchesRecords() {
        Engine::Json file = SaveOnDisk();
        ASSERT_TRUE(file.is_object()) << "the save file is there and parses";
        auto& save = Save();
        EXPECT_EQ(file["coin"], save.CurrencyData().Coin());
        EXPECT_EQ(file["diamond"], save.CurrencyData().Diamond());
        EXPECT_EQ(file["stamina"], save.CurrencyData().Stamina());
        EXPECT_EQ(file["stage_level"], save.UserData().StageLevel());
    }

    // Starts the selected stage from the Stage tab's button.
    void StartFromTheLobby() {
        ASSERT_TRUE(CanPress(LOBBY_START)) << ScreenState();
        Press(LOBBY_START);
        ASSERT_TRUE(StepUntil([&] { return InStage(); }, 60 * 20));
    }

    // Gives up the running stage through the in-game menu.
    void LeaveThroughTheMenu() {
        Press(MENU);
        ASSERT_TRUE(WaitShown(MENU_EXIT, 60));
        Press(MENU_EXIT);
        ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 60 * 10));
    }

    // Leaves the result through its plain button; back in the lobby.
    void ClaimToLobby() {
        ASSERT_TRUE(WaitShown(CLAIM, 60 * 5));
        Step(150);  // the result's count-up ends first, as a player waits for it
        Press(CLAIM);
        ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 60 * 10)) << "back in the lobby";
        Step(60);
    }

    // Boots and waits for the lobby, through any tutorial it opens with.
    void BootToLobby() {
        ASSERT_NO_FATAL_FAILURE(Boot());
        ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 60 * 10));
        Step(30);
        FollowTutorial();
        ASSERT_TRUE(InLobby());
    }

    // A returning player: first stage played, in the lobby.
    void BootAsReturningPlayer() {
        ASSERT_NO_FATAL_FAILURE(Boot());
        ASSERT_TRUE(StepUntil([&] { return InStage(); }, 60 * 20));
        ASSERT_TRUE(PlayStageToResult(true, false, 60 * 400));
        ASSERT_NO_FATAL_FAILURE(ClaimToLobby());
    }
};

TEST_F(WholeLoopTest, AFirstStartWinsTheFirstStageAndOpensTheSecond) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    int maxStamina = ConfigValues::GetIntValue(ConfigValues::KEY_STAMINA_MAX);

    // A new player goes straight into the first stage, paying for it.
    ASSERT_TRUE(StepUntil([&] { return InStage(); }, 60 * 20)) << "sent into the first stage";
    StageController* stage = InGameManager::Instance().Stage();
    EXPECT_EQ(InGameManager::Instance().LastStartedStage().stageLevel, 1);
    EXPECT_EQ(Save().CurrencyData().Stamina(), maxStamina - StaminaPerPlay());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("1", 0), 1) << "the try is counted";
    ExpectFileMatchesRecords();
    int coins = Save().CurrencyData().Coin();
    int diamonds = Save().CurrencyData().Diamond();

    ASSERT_TRUE(PlayStageToResult(true, true, 60 * 400)) << "the stage ends";
    EXPECT_FALSE(skillOfferSeen) << "no skill offer opens in a running stage";
    EXPECT_GE(evolutionsPicked, 1) << "research bought an evolution";
    ASSERT_TRUE(stage->IsFinished());
    EXPECT_EQ(Save().UserData().StageLevel(), 2) << "the victory opens stage 2";
    int runCoins = StageController::RewardCoins(stage->GetCoin());
    int runDiamonds = stage->GetDiamond();
    EXPECT_GT(runCoins, 0);
    EXPECT_EQ(Save().CurrencyData().Coin(), coins) << "nothing is credited before the claim";

    ASSERT_NO_FATAL_FAILURE(ClaimToLobby());
    EXPECT_EQ(Save().CurrencyData().Coin(), coins + runCoins);
    EXPECT_EQ(Save().CurrencyData().Diamond(), diamonds + runDiamonds);
    ExpectFileMatchesRecords();
    // The lobby's guide may lead through a first purchase; what it spends
    // is the player's own choice and is left out of the sums below.
    int beforeGuide = Save().CurrencyData().Coin();
    FollowTutorial();
    int spentInGuide = beforeGuide - Save().CurrencyData().Coin();
    ExpectFileMatchesRecords();
    Press(TAB_STAGE);
    Step(10);

    // Nothing of the stage is left behind in the lobby, and it stays so.
    EXPECT_EQ(InGameManager::Instance().Stage(), nullptr);
    EXPECT_EQ(Engine::World::Find(STAGE_HUD), nullptr) << "the HUD is released";
    EXPECT_TRUE(Quarn::Units::PoolManager::Instance().SpawnedUnits().empty());
    size_t pending = Engine::Scheduler::PendingCount();
    Step(60 * 30);
    EXPECT_TRUE(Quarn::Units::PoolManager::Instance().SpawnedUnits().empty());
    EXPECT_LE(Engine::Scheduler::PendingCount(), pending) << "no task of the stage runs on";
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Save().CurrencyData().Coin(), coins + runCoins - spentInGuide) << "credited once";

    // The lobby shows the second stage; the first one's milestone is
    // collected once.
    EXPECT_TRUE(CanPress(LOBBY_START)) << ScreenState(TAB_STAGE) << ScreenState(LOBBY_START);
    auto wealth = [] { return Save().CurrencyData().Coin() + Save().CurrencyData().Diamond(); };
    int before = wealth();
    ASSERT_TRUE(CanPress(STAGE_REWARD));
    Press(STAGE_REWARD);
    ASSERT_TRUE(WaitShown(STAGE_REWARD_COLLECT, 30));
    ASSERT_TRUE(CanPress(STAGE_REWARD_COLLECT)) << "the cleared stage's milestone waits";
    Press(STAGE_REWARD_COLLECT);
    Step(30);
    int collected = wealth() - before;
    EXPECT_GT(collected, 0);
    if (CanPress(STAGE_REWARD_EXIT))
        Press(STAGE_REWARD_EXIT);
    Step(10);
    if (CanPress(STAGE_REWARD)) {
        Press(STAGE_REWARD);
        Step(10);
        EXPECT_FALSE(CanPress(STAGE_REWARD_COLLECT)) << "a milestone is collected once";
        if (CanPress(STAGE_REWARD_EXIT))
            Press(STAGE_REWARD_EXIT);
        Step(10);
    }
    EXPECT_EQ(wealth(), before + collected);
    ExpectFileMatchesRecords();
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    // A restart shows the same and credits nothing again.
    int coinsNow = Save().CurrencyData().Coin();
    int diamondsNow = Save().CurrencyData().Diamond();
    ASSERT_NO_FATAL_FAILURE(RestartGame());
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 60 * 10));
    EXPECT_EQ(Save().CurrencyData().Coin(), coinsNow);
    EXPECT_EQ(Save().CurrencyData().Diamond(), diamondsNow);
    EXPECT_EQ(Save().UserData().StageLevel(), 2);
    Press(STAGE_REWARD);
    Step(10);
    EXPECT_FALSE(CanPress(STAGE_REWARD_COLLECT)) << "the milestone stays collected";
}

// Buying nothing, the first stage is lost: it stays the furthest, the run's
// coins are credited once, and the next start pays again.
TEST_F(WholeLoopTest, ALostStageKeepsTheStageAndCreditsTheRunOnce) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(StepUntil([&] { return InStage(); }, 60 * 20));
    StageController* stage = InGameManager::Instance().Stage();
    int coins = Save().CurrencyData().Coin();
    ASSERT_TRUE(PlayStageToResult(false, false, 60 * 400)) << "the stage ends";
    ASSERT_TRUE(stage->IsFinished());
    EXPECT_EQ(Save().UserData().StageLevel(), 1) << "a defeat opens nothing";
    int runCoins = StageController::RewardCoins(stage->GetCoin());
    ASSERT_NO_FATAL_FAILURE(ClaimToLobby());
    EXPECT_EQ(Save().CurrencyData().Coin(), coins + runCoins);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    ExpectFileMatchesRecords();
    Step(60 * 5);
    EXPECT_EQ(Save().CurrencyData().Coin(), coins + runCoins) << "credited once";

    int stamina = Save().CurrencyData().Stamina();
    if (!InStage()) {
        FollowTutorial();
        Press(TAB_STAGE);
        Step(10);
        ASSERT_TRUE(CanPress(LOBBY_START)) << ScreenState();
        Press(LOBBY_START);
    }
    ASSERT_TRUE(StepUntil([&] { return InStage(); }, 60 * 20)) << "the stage starts again";
    EXPECT_EQ(Save().CurrencyData().Stamina(), stamina - StaminaPerPlay());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The in-game menu leaves a running stage: the run's coins so far are
// credited once, the stage is not cleared, the game runs at full speed in
// the lobby and nothing of the stage is left.
TEST_F(WholeLoopTest, AStageLeftThroughTheMenuCreditsTheRunOnceAndLeavesNothingBehind) {
    ASSERT_NO_FATAL_FAILURE(PrepareReturningPlayer(2, 0));
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    Press(TAB_STAGE);
    Step(10);
    ASSERT_NO_FATAL_FAILURE(StartFromTheLobby());
    StageController* stage = InGameManager::Instance().Stage();
    ASSERT_TRUE(StepUntil([&] { return stage->StageLevel() != 0; }, 60));
    EXPECT_EQ(stage->StageLevel(), 2);
    PlayStageToResult(true, false, 60 * 40);
    ASSERT_FALSE(stage->IsFinished()) << "still running when the player leaves";
    int coins = Save().CurrencyData().Coin();

    Press(MENU);
    ASSERT_TRUE(WaitShown(MENU_EXIT, 60));
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the menu pauses the stage";
    int runCoins = StageController::RewardCoins(InGameManager::Instance().GetCoin());
    Press(MENU_EXIT);
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 60 * 10));
    Step(60);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "no pause is left over from the menu";
    EXPECT_EQ(Save().CurrencyData().Coin(), coins + runCoins);
    EXPECT_EQ(Save().UserData().StageLevel(), 2) << "a stage left is not cleared";
    EXPECT_EQ(Engine::World::Find(STAGE_HUD), nullptr);
    EXPECT_TRUE(Quarn::Units::PoolManager::Instance().SpawnedUnits().empty());
    Step(60 * 30);
    EXPECT_TRUE(Quarn::Units::PoolManager::Instance().SpawnedUnits().empty())
        << "no wave of the stage comes on in the lobby";
    EXPECT_EQ(Save().CurrencyData().Coin(), coins + runCoins) << "credited once";
    ExpectFileMatchesRecords();

    // A second round trip leaves the lobby as the first did: no object and
    // no waiting task of a stage piles up.
    size_t objects = Engine::World::ObjectCount();
    size_t waits = Engine::Scheduler::PendingCount();
    Press(LOBBY_START);
    ASSERT_TRUE(StepUntil([&] { return InStage(); }, 60 * 20));
    PlayStageToResult(true, false, 60 * 20);
    ASSERT_NO_FATAL_FAILURE(LeaveThroughTheMenu());
    Step(60 * 30 + 60);
    EXPECT_EQ(Engine::World::ObjectCount(), objects);
    EXPECT_EQ(Engine::Scheduler::PendingCount(), waits);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Supply depots bought in the lobby plant more apple trees in the next
// stage's orchard.
TEST_F(WholeLoopTest, AnUpgradeBoughtInTheLobbyIsSeenInTheNextStage) {
    ASSERT_NO_FATAL_FAILURE(PrepareReturningPlayer(2, 5000));
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    Press(TAB_STAGE);
    Step(10);
    ASSERT_TRUE(CanPress(LOBBY_START));

    // The orchard of a stage before the purchase.
    Press(LOBBY_START);
    ASSERT_TRUE(StepUntil([&] { return InStage(); }, 60 * 20));
    Step(30);
    int orchardBefore = InGameManager::Instance().Stage()->TreeController()->OrchardAmount();
    ASSERT_NO_FATAL_FAILURE(LeaveThroughTheMenu());
    Step(60);

    // The tab opens the upgrade guide, which is followed through first.
    Press(TAB_UPGRADE);
    Step(5);
    FollowTutorial();
    Press(TAB_UPGRADE);
    Step(5);
    int coins = Save().CurrencyData().Coin();
    int depots = Save().UpgradeData().GetNodeLevel(Vexil::Mendro::EUpgradePanel::SupplyDepot);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(CanPress(SUPPLY_BUY)) << ScreenState();
        Press(SUPPLY_BUY);
        Step(40);
        while (ClosePurchasePopup())
            Step(10);
    }
    EXPECT_LT(Save().CurrencyData().Coin(), coins);
    EXPECT_EQ(Save().UpgradeData().GetNodeLevel(Vexil::Mendro::EUpgradePanel::SupplyDepot),
              depots + 2);
    Press(TAB_STAGE);
    Step(5);
    ASSERT_NO_FATAL_FAILURE(StartFromTheLobby());
    Step(30);
    EXPECT_GT(InGameManager::Instance().Stage()->TreeController()->OrchardAmount(), orchardBefore)
        << "the stage's orchard grows with the depots";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The game put away mid-stage and brought back: stamina recovered for the
// time away, the stage runs on at full speed, and the save says so.
TEST_F(WholeLoopTest, SuspendedMidStageTheStaminaRecoversAndTheStageRunsOn) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(StepUntil([&] { return InStage(); }, 60 * 20));
    PlayStageToResult(true, false, 60 * 20);
    int stamina = Save().CurrencyData().Stamina();
    int left = Save().TimeData().StaminaRecoveryTime();
    int interval = ConfigValues::GetIntValue(ConfigValues::KEY_STAMINA_RECOVERY_TIME) * 60;

    auto deliver = [](Engine::PlatformEvent::Type type) {
        Engine::PlatformEvent event;
        event.type = type;
        Engine::Runtime::GetBackend().QueueEvent(event);
    };
    deliver(Engine::PlatformEvent::Type::FocusLost);
    deliver(Engine::PlatformEvent::Type::Pause);
    Step();
    Engine::Clock::Advance(std::chrono::seconds(left + 2 * interval + 5));
    deliver(Engine::PlatformEvent::Type::Resume);
    deliver(Engine::PlatformEvent::Type::FocusGained);
    Step();
    EXPECT_EQ(Save().CurrencyData().Stamina(), stamina + 3) << "three points came while away";
    EXPECT_EQ(SaveOnDisk()["stamina"], stamina + 3);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);

    // Units still fight: what the frame shows keeps changing.
    uint64_t before = FrameChecksum();
    PlayStageToResult(true, false, 60 * 5);
    EXPECT_NE(FrameChecksum(), before);
    ASSERT_NE(InGameManager::Instance().Stage(), nullptr);

    // Put away with the menu open: still paused on return until it closes.
    Press(MENU);
    ASSERT_TRUE(WaitShown(MENU_EXIT, 60));
    deliver(Engine::PlatformEvent::Type::Pause);
    Step();
    deliver(Engine::PlatformEvent::Type::Resume);
    Step(5);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the open menu keeps the stage paused";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A player back with a higher tier: the tier bar is made at start-up while
// the tier pictures may still be loading; it shows the right one once the
// lobby is up, and nothing is logged as missing on the way.
TEST_F(WholeLoopTest, ASavedHigherTierStartsWithoutAMissingPictureAndShowsIt) {
    ASSERT_NO_FATAL_FAILURE(PrepareReturningPlayer(2, 0));
    Engine::Json file = SaveOnDisk();
    file["age_level"] = 2;
    ASSERT_TRUE(Engine::Files::WriteAtomic(DataDir() / "SaveData" / "userData.json", file.dump()));
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_EQ(Save().UnitData().Tier(), 2);
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 60 * 10));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    Engine::GameObject* bar = Engine::World::Find("CurerncyView/CurrencyPanel/LevelPanel");
    ASSERT_NE(bar, nullptr);
    bool shown = false;
    for (Engine::Image* image : bar->GetComponentsInChildren<Engine::Image>()) {
        shown = shown || (image->sprite != nullptr &&
                          image->sprite == Quarn::Util::ResourceUtil::GetTierSprite(1));
    }
    EXPECT_TRUE(shown) << "the bar shows the second tier's picture";
}

}  // namespace
