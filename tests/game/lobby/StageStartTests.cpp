// Starting a stage from the lobby: the stamina check and payment, the try
// count and its event, the hand-over to the stage, the new player's first
// start, and what a failed stage load gives back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/StageDataExtension.h"
#include "framework/data/rows/StageData.h"
#include "game/lobby/LobbyUnitView.h"
#include "game/popups/EPopup.h"
#include "game/popups/PopupManager.h"
#include "game/stage/InGameManager.h"
#include "game/stage/StageController.h"
#include "game/stage/ui/InGameMainView.h"
#include "presentation/popup/PopupBase.h"
#include "tests/game/lobby/LobbyTest.h"

namespace LobbyTests {
namespace {

using Quarn::Lobby::LobbyManager;
using Quarn::Stage::EGameState;
using Quarn::Stage::InGameManager;
using Vexil::Mendro::ECurrency;

// The stamina cases and the expected balances are worked out from this number, so it has to match
// the loaded config value.
constexpr int COST = 5;  // "STAMINA_PER_PLAY"

// The fixture prepares a save with a chosen stamina, and its helpers follow a start through to a
// running stage and back out to the lobby. Tests press the real buttons in between and compare the
// balance, the game state and the count of started stages.
class StageStartTest : public LobbyGameTest {
protected:
    void WithStamina(int stamina, int stageLevel = 1) {
        PrepareSave([&](Quarn::Data::SaveData_User& save) {
            auto& currency = save.CurrencyData();
            // ChangeCurrency adds a difference and does not set a value, so the current balance is
            // subtracted first. If the save held 20 and 12 were asked for, it would be given -8.
            currency.ChangeCurrency(ECurrency::Stamina, stamina - currency.Stamina());
            save.UserData().NextStageOpen(stageLevel);
        });
    }
    // The view can be null while the lobby is released, which counts as not shown.
    bool LobbyShown() { return View() != nullptr && View()->GetGameObject()->ActiveSelf(); }
    // The stage the start asked for is built and running, its HUD up.
    bool StageRuns() {
        InGameManager& manager = InGameManager::Instance();
        return StepUntil([&] { return !manager.IsLoading(); }, 60 * 20) &&
               manager.Stage() != nullptr && manager.View() != nullptr &&
               InGameManager::GameState() == EGameState::InGame;
    }
    // Out through the HUD's menu button and the menu's way back.
    void LeaveThroughTheMenu() {
        auto* view = InGameManager::Instance().View();
        ASSERT_NE(view, nullptr);
        Press(view->MenuButton());
        auto* menu =
            Quarn::Popup::PopupManager::Instance().GetPopup(Quarn::Popup::EPopup::InGameSetting);
        ASSERT_TRUE(menu->IsShown());
        Press(menu->ExitButton());
        ASSERT_TRUE(StepUntil(
            [&] {
                return InGameManager::GameState() == EGameState::Lobby &&
                       InGameManager::Instance().Stage() == nullptr && LobbyShown();
            },
            60 * 10));
    }
};

struct StaminaCase {
    int stamina;
    bool starts;
};

class StaminaTest : public StageStartTest, public ::testing::WithParamInterface<StaminaCase> {};

// Runs one start for each balance and checks both outcomes. A refused start must leave stamina,
// lobby, game state, stage count and try count untouched and show one toast.
TEST_P(StaminaTest, StartPaysTheCostOnlyWhenTheStaminaCoversIt) {
    WithStamina(GetParam().stamina);
    ASSERT_TRUE(Boot());
    std::vector<std::pair<int, int>> tries;
    // The listener is added before the press, so the event of this start is recorded with its
    // level and try count.
    LobbyManager::TryStageSendEvent().Add(
        [&](int level, int count) { tries.emplace_back(level, count); });
    ASSERT_EQ(Stage()->SelectStageLevel(), 1);

    Press(Stage()->StartButton());
    Step(2);

    bool starts = GetParam().starts;
    int left = starts ? GetParam().stamina - COST : GetParam().stamina;
    EXPECT_EQ(Save().CurrencyData().Stamina(), left);
    EXPECT_EQ(LobbyShown(), !starts);
    EXPECT_EQ(InGameManager::GameState() == EGameState::InGame, starts);
    EXPECT_EQ(InGameManager::Instance().StartedStageCount(), starts ? 1 : 0);
    // The tries of stage 1 are kept in PlayerPrefs under the key 1, and a missing key reads as 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("1", 0), starts ? 1 : 0) << "the try is counted";
    if (starts) {
        EXPECT_EQ(tries, (std::vector<std::pair<int, int>>{{1, 1}}));
        const auto& started = InGameManager::Instance().LastStartedStage();
        EXPECT_EQ(started.stageLevel, 1);
        EXPECT_EQ(started.addressableKey, "Stage_01");
        EXPECT_EQ(started.stageName, "Suburbs");
        EXPECT_TRUE(StageRuns());
        // The balance is read again once the stage has loaded, so a second payment made during
        // loading would show here.
        EXPECT_EQ(Save().CurrencyData().Stamina(), left) << "paid once";
    } else {
        EXPECT_TRUE(tries.empty());
        EXPECT_EQ(ShownToasts(), std::vector<std::string>{"Not enough energy."});
    }
}

// Balances of 4, 5 and 6 lie on both sides of the cost. Exactly 5 is enough and leaves 0.
INSTANTIATE_TEST_SUITE_P(AroundTheCost, StaminaTest,
                         ::testing::Values(StaminaCase{COST - 1, false}, StaminaCase{COST, true},
                                           StaminaCase{COST + 1, true}));

TEST_F(StageStartTest, ANewPlayerIsSentIntoTheFirstStageWithNoInput) {
    PrepareSave({}, false);
    // Read before Boot, because the boot itself starts the stage and pays for it.
    int stamina = Save().CurrencyData().Stamina();
    ASSERT_TRUE(Boot());

    EXPECT_EQ(InGameManager::Instance().StartedStageCount(), 1);
    EXPECT_EQ(InGameManager::Instance().LastStartedStage().stageLevel, 1);
    EXPECT_EQ(Save().CurrencyData().Stamina(), stamina - COST);
    EXPECT_FALSE(LobbyShown());
    EXPECT_TRUE(StageRuns());
    EXPECT_EQ(InGameManager::Instance().Stage()->StageLevel(), 1);
}

TEST_F(StageStartTest, ANewPlayersLobbyFinishesSettingUpBehindTheFirstStage) {
    // The first start hides the lobby while its tabs are still loading.
    PrepareSave({}, false);
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(StageRuns());
    // Returning to the lobby shows whether the setup that was still under way when the stage began
    // has finished. The upgrade tab and the unit figures are then used, as both depend on it.
    LeaveThroughTheMenu();
    Step(30);
    Press("TabRow/PlayableUpgrade");
    Step(5);

    auto* bar = Upgrade()->CurrentProgress();
    ASSERT_NE(bar, nullptr) << "the upgrade tab has its progress bar";
    EXPECT_TRUE(bar->GetGameObject()->ActiveInHierarchy());
    EXPECT_NE(View()->UnitView()->AddUnit(Vexil::Mendro::EUnit::Gardener, Stage()->GetTransform()),
              nullptr)
        << "the figures' templates are still there";
}

TEST_F(StageStartTest, ANewPlayerWithTooLittleStaminaStaysInTheLobby) {
    PrepareSave(
        [](Quarn::Data::SaveData_User& save) {
            // Brings the balance to 2, below the cost of 5. The automatic start then meets the
            // same check as the button and shows the same toast, with no input from the test.
            save.CurrencyData().ChangeCurrency(ECurrency::Stamina,
                                               2 - save.CurrencyData().Stamina());
        },
        false);
    ASSERT_TRUE(Boot());

    EXPECT_EQ(InGameManager::Instance().StartedStageCount(), 0);
    EXPECT_EQ(Save().CurrencyData().Stamina(), 2);
    EXPECT_TRUE(LobbyShown());
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{"Not enough energy."});
}

TEST_F(StageStartTest, TheStageMenuLeadsBackToTheLobbyOnTheFurthestStage) {
    WithStamina(20, 3);
    ASSERT_TRUE(Boot());
    // Starts stage 2 while 3 is open, so the stage played and the furthest stage differ. On return
    // the tab must select 3, not the stage just left.
    Stage()->ChangeStage(-1);
    ASSERT_EQ(Stage()->SelectStageLevel(), 2);
    Press(Stage()->StartButton());
    ASSERT_TRUE(StageRuns());
    ASSERT_EQ(InGameManager::Instance().LastStartedStage().stageLevel, 2);
    EXPECT_EQ(InGameManager::Instance().Stage()->StageLevel(), 2);

    LeaveThroughTheMenu();
    Step(2);

    EXPECT_TRUE(LobbyShown());
    // One payment for the whole round trip, 20 - 5 = 15. Leaving through the menu gives nothing
    // back.
    EXPECT_EQ(Save().CurrencyData().Stamina(), 20 - COST);
    EXPECT_EQ(InGameManager::GameState(), EGameState::Lobby);
    EXPECT_EQ(View()->SelectedCategoryPanel(), Stage());
    EXPECT_EQ(Stage()->SelectStageLevel(), 3);
    EXPECT_EQ(TextOf("Pages/Stage/NamePlate/Name"), "Gas Station-3")
        << "the label names the stage Start starts";
}

// The payment is made before the load fails, so 12 goes down to 7 and must come back to 12.
TEST_F(StageStartTest, AFailedStageLoadGivesTheStaminaBackAndReopensTheLobby) {
    WithStamina(12);
    ASSERT_TRUE(Boot());
    // The row names a stage asset the catalogue does not hold.
    UseStageRows(
        R"([{"ID": 1, "stage_name": "스테이지_교외", "stage_thumbnail_path": "LobbyStageThumbnail_01",
             "upgrade_thumbnail_path": "UpgradeTreeView", "prefab_key": "Stage_99"}])");

    Press(Stage()->StartButton());
    ASSERT_TRUE(StepUntil([] { return InGameManager::GameState() == EGameState::Lobby; }, 600));
    // Runs on well after the state is back to Lobby, so that a second refund, which would make 17,
    // has time to appear.
    Step(120);

    EXPECT_EQ(Save().CurrencyData().Stamina(), 12) << "paid once and given back once";
    // The failed start still counts, since this number goes up when a start is accepted for
    // loading and not when the stage is running.
    EXPECT_EQ(InGameManager::Instance().StartedStageCount(), 1);
    EXPECT_EQ(InGameManager::Instance().Stage(), nullptr);
    EXPECT_TRUE(LobbyShown());
    EXPECT_TRUE(Log().ContainsSubstring("InGameManager: stage 1 could not start"));
    EXPECT_TRUE(Log().ContainsSubstring("stage 1 could not be started, its stamina is given back"));
}

TEST_F(StageStartTest, AStartWhileAStageRunsIsRefusedAndGivesItsStaminaBack) {
    WithStamina(20);
    ASSERT_TRUE(Boot());
    Press(Stage()->StartButton());
    ASSERT_TRUE(StageRuns());
    // Kept to show later that the same stage object is still running and was not replaced by the
    // second start.
    auto* running = InGameManager::Instance().Stage();

    // Called directly because the lobby and its button are hidden while a stage runs. The second
    // start must leave 15 in total, as only the first one is kept.
    Stage()->StartStage();
    Step(2);

    EXPECT_EQ(Save().CurrencyData().Stamina(), 20 - COST) << "only the running stage is paid";
    EXPECT_EQ(InGameManager::Instance().Stage(), running);
    EXPECT_EQ(InGameManager::GameState(), EGameState::InGame);
    EXPECT_TRUE(Log().ContainsSubstring("was asked for while another stage runs"));
}

// An empty key is caught before payment, unlike a key that names a missing asset, which is paid
// for and refunded. That is why the started count stays 0 here and the lobby is never hidden.
TEST_F(StageStartTest, AStageWithoutAStageKeyIsNotStartedAndCostsNothing) {
    WithStamina(12);
    ASSERT_TRUE(Boot());
    UseStageRows(
        R"([{"ID": 1, "stage_name": "스테이지_교외", "stage_thumbnail_path": "LobbyStageThumbnail_01",
             "upgrade_thumbnail_path": "UpgradeTreeView", "prefab_key": ""}])");

    Press(Stage()->StartButton());
    Step(2);

    EXPECT_EQ(Save().CurrencyData().Stamina(), 12);
    EXPECT_TRUE(LobbyShown());
    EXPECT_EQ(InGameManager::Instance().StartedStageCount(), 0);
    EXPECT_TRUE(Log().ContainsSubstring("stage 1 has no stage row or no stage key"));
}

}  // namespace
}  // namespace LobbyTests
