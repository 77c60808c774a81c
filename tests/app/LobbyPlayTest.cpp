// The lobby as a player goes through it, headless, with `zembrant --script`
// commands: a new player's first start, then a returning player who steps
// the stage down, starts it, comes back through the stage menu, and buys
// upgrade nodes to a merge, an unlock and a tier-up; the game starts again
// and shows the same. The lobby's guides are followed by pressing what they
// highlight, each to the flag or purchase it saves.
#include <gtest/gtest.h>

#include <string>

#include "app/BootScene.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/data/GameInitializer.h"
#include "game/data/SaveData_User.h"
#include "game/data/StaticDataManager.h"
#include "game/data/TutorialData.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/LobbyView.h"
#include "game/lobby/StagePanel.h"
#include "game/lobby/TutorialManager.h"
#include "game/lobby/UnitInfoPanel.h"
#include "game/lobby/UpgradeNodePanel.h"
#include "game/stage/InGameManager.h"
#include "game/stage/StageController.h"
#include "support/EngineTest.h"
#include "tests/app/PlayScript.h"

namespace {

using Quarn::Stage::InGameManager;

constexpr const char* SUPPLY = "LobbyView/Pages/PlayableUpgrade/Cards/SupplyDepot/BuyButton";
constexpr const char* MERGE_OK = "PopupCanvas/TreeMergePopup/Parent/Panel/EnterButton";
constexpr const char* HERO_OK = "LobbyView/Popups/HeroPopup/Panel/OkButton";

class LobbyPlayTest : public ZembrantTest::EngineTest {
protected:
    void Boot() {
        std::string error;
        ASSERT_TRUE(Zembrant::LoadBootScene(error)) << error;
        auto* boot = Engine::World::Find("BootScene")->GetComponent<Quarn::Data::GameInitializer>();
        ASSERT_TRUE(StepUntil([&] { return boot->IsFinished() || boot->IsShowingError(); }, 600));
        ASSERT_TRUE(boot->IsFinished());
        Step(30);  // the tabs finish their own set-up
    }

    // The game ends and starts again over the same data folder.
    void RestartGame() {
        Restart();
        Boot();
    }

    // Plays the script a frame at a time, as `zembrant --script` does.
    void Play(const std::string& script) {
        ZembrantTest::PlayScript(script, "lobby.txt", 60 * 60, [this] { Step(); });
    }
    static std::string Tap(const std::string& path, int wait) {
        return ZembrantTest::TapScript(path, wait);
    }

    Quarn::Data::SaveData_User& Save() {
        return *Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    }
    Quarn::Lobby::StagePanel* Stage() {
        return dynamic_cast<Quarn::Lobby::StagePanel*>(
            Quarn::Lobby::LobbyManager::View()->GetCategory(Quarn::Lobby::ELobbyCategory::Stage));
    }
    Quarn::Lobby::UpgradeNodePanel* Upgrade() {
        return dynamic_cast<Quarn::Lobby::UpgradeNodePanel*>(
            Quarn::Lobby::LobbyManager::View()->GetCategory(
                Quarn::Lobby::ELobbyCategory::PlayableUpgrade));
    }
    std::string Text(const std::string& path) {
        return Engine::World::Find(path)->GetComponent<Engine::Text>()->text;
    }

    // A player who has played the first stage and opened stage 3.
    void ReturningPlayer() {
        auto load = Quarn::Statics::StaticDataManager::LoadAllData();
        ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }, 10));
        load.GetResult();
        Quarn::Data::DataManager::Instance().Initialize();
        auto& save = Save();
        save.TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstPlay, true);
        // Past the artifact tab's unlock stage; its guide is played elsewhere.
        save.TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstArtifact, true);
        // The first upgrade's guide is played from a first start below.
        save.TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstUnitUpgrade, true);
        save.UserData().NextStageOpen(3);
        save.CurrencyData().ChangeCurrency(Vexil::Mendro::ECurrency::Coin, 5000);
        save.Save();
    }

    // The flags as the file on disk holds them.
    bool SavedFlag(Quarn::Data::ETutorial flag) {
        auto text = Engine::Files::ReadText(DataDir() / "SaveData" / "userData.json");
        if (!text)
            return false;
        Quarn::Data::TutorialData tutorials;
        tutorials.Load(Engine::Json::parse(*text));
        return tutorials.IsSuccessTutorial(flag);
    }
    bool Shown(const std::string& path) {
        Engine::GameObject* go = Engine::World::Find(path);
        return go != nullptr && go->ActiveInHierarchy();
    }
    // Steps until the guide highlights a button (or the frames run out).
    bool Highlighted() {
        return StepUntil([this] { return Shown(COPY); }, 120);
    }
    static constexpr const char* COPY = "LobbyView/TutorialLayer/ButtonTutorial/Button";
};

TEST_F(LobbyPlayTest, ANewPlayersFirstStartGoesIntoTheFirstStage) {
    Boot();
    EXPECT_EQ(InGameManager::Instance().StartedStageCount(), 1);
    EXPECT_EQ(InGameManager::Instance().LastStartedStage().stageLevel, 1);
    EXPECT_FALSE(Engine::World::Find("LobbyView")->ActiveSelf());
    Play("wait-object InGameMainCanvas/Top/Menu 1200\nwait 120\n");
    ASSERT_NE(InGameManager::Instance().Stage(), nullptr) << "stage 1 is played";
    EXPECT_EQ(InGameManager::Instance().Stage()->StageLevel(), 1);
    EXPECT_EQ(InGameManager::GameState(), Quarn::Stage::EGameState::InGame);
}

TEST_F(LobbyPlayTest, AReturningPlayerStartsAStageAndBuysUpgradesToATierUp) {
    ReturningPlayer();
    Boot();
    ASSERT_TRUE(Engine::World::Find("LobbyView/Pages/Stage")->ActiveInHierarchy())
        << "the lobby opens on the Stage tab";
    int stamina = Save().CurrencyData().Stamina();

    // An arrow steps down; Start spends stamina and counts the try.
    Play(Tap("LobbyView/Pages/Stage/PrevButton", 2));
    EXPECT_EQ(Text("LobbyView/Pages/Stage/NamePlate/Name"), "Farm-2");
    Play(Tap("LobbyView/Pages/Stage/StartButton", 10) +
         "wait-object InGameMainCanvas/Top/Menu 1200\nwait 120\n");
    EXPECT_EQ(Save().CurrencyData().Stamina(), stamina - 5);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("2", 0), 1);
    ASSERT_NE(InGameManager::Instance().Stage(), nullptr);
    EXPECT_EQ(InGameManager::Instance().Stage()->StageLevel(), 2);

    // The stage menu returns to the lobby, on the furthest stage.
    Play(Tap("InGameMainCanvas/Top/Menu", 5) +
         Tap("PopupCanvas/InGameSetting/Parent/Panel/ExitButton", 1) +
         "wait-object LobbyView/Pages/Stage 1200\nwait 120\n");
    EXPECT_EQ(InGameManager::Instance().Stage(), nullptr);
    EXPECT_EQ(InGameManager::GameState(), Quarn::Stage::EGameState::Lobby);
    EXPECT_EQ(Text("LobbyView/Pages/Stage/NamePlate/Name"), "Gas Station-3");
    EXPECT_EQ(Stage()->SelectStageLevel(), 3);

    // Nodes: two fill the first row and unlock its unit, a third merges
    // three trees, a fifth completes the hero boost row.
    Play(Tap("LobbyView/TabRow/PlayableUpgrade", 5));
    const int prices[] = {100, 110, 130, 140, 160, 180, 200, 220, 250};
    int coins = Save().CurrencyData().Coin();
    for (int i = 0; i < 9; ++i) {
        Play(Tap(SUPPLY, 10));
        coins -= prices[i];
        EXPECT_EQ(Save().CurrencyData().Coin(), coins) << "purchase " << i + 1;
        // Closing whatever the purchase brought up lets the bar run on.
        for (int close = 0; close < 3; ++close) {
            if (Engine::World::Find(MERGE_OK) != nullptr &&
                Engine::World::Find(MERGE_OK)->ActiveInHierarchy())
                Play(Tap(MERGE_OK, 10));
            Play("wait 40\n");
            if (Engine::World::Find(HERO_OK)->ActiveInHierarchy())
                Play(Tap(HERO_OK, 5));
        }
    }
    EXPECT_EQ(Save().UpgradeData().GetUpgradeLevel(), 4);
    EXPECT_TRUE(Save().UpgradeData().IsUnlockedNode(1)) << "the first row's unit";
    EXPECT_EQ(Upgrade()->TreeController()->ShownTrees(2), 1u) << "nine trees merged into one";
    ASSERT_TRUE(Upgrade()->IsTierUpShown());

    Play(Tap("LobbyView/Pages/PlayableUpgrade/TierUp/Button", 10));
    coins -= 2000;
    EXPECT_EQ(Save().CurrencyData().Coin(), coins);
    EXPECT_EQ(Save().UnitData().Tier(), 2);
    Play(Tap("LobbyView/Popups/TierUpPopup/Panel/OkButton", 10));

    // The game starts again and shows the same.
    RestartGame();
    EXPECT_EQ(Save().CurrencyData().Coin(), coins);
    EXPECT_EQ(Save().UnitData().Tier(), 2);
    EXPECT_EQ(Save().UpgradeData().GetNodeLevel(Vexil::Mendro::EUpgradePanel::SupplyDepot), 9);
    auto text = Engine::Files::ReadText(DataDir() / "SaveData" / "userData.json");
    ASSERT_TRUE(text);
    Engine::Json file = Engine::Json::parse(*text);
    EXPECT_EQ(file["coin"], coins);
    EXPECT_EQ(file["age_level"], 2);
    EXPECT_EQ(file["upgradeLevel"], 4);
    EXPECT_EQ(Stage()->SelectStageLevel(), 3);

    // The second tier with coins for the Gardener: the lobby guides its
    // purchase, through the unit tab to the card's buy button.
    ASSERT_GE(coins, 1200);
    ASSERT_TRUE(Highlighted()) << "the unit tab";
    Play(Tap(COPY, 5));
    EXPECT_TRUE(Shown("LobbyView/Pages/UnitInfo"));
    ASSERT_TRUE(Highlighted()) << "the Gardener's buy button";
    Play(Tap(COPY, 30));
    EXPECT_TRUE(Save().UnitData().IsUnlockedUnit(1003));
    coins -= 1200;
    EXPECT_EQ(Save().CurrencyData().Coin(), coins) << "the guided purchase charges once";
    EXPECT_FALSE(Quarn::Lobby::TutorialManager::IsTutorial());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);

    Play(Tap("LobbyView/TabRow/PlayableUpgrade", 5));
    EXPECT_EQ(Text("LobbyView/Pages/PlayableUpgrade/Cards/SupplyDepot/Level"), "LV.9");
    EXPECT_EQ(Text("LobbyView/Pages/PlayableUpgrade/Progress/StartEra/Label"), "II");
    EXPECT_EQ(Upgrade()->TreeController()->ShownTrees(2), 1u);
    EXPECT_FALSE(Upgrade()->IsTierUpShown());
}

constexpr const char* MENU = "InGameMainCanvas/Top/Menu";
constexpr const char* EXIT = "PopupCanvas/InGameSetting/Parent/Panel/ExitButton";
constexpr const char* COIN_TEST_BUTTON = "CurerncyView/CurrencyPanel/CoinPanel/Panel/Cheat";
constexpr const char* TREE_INFO_CLOSE = "PopupCanvas/TreeInfoPopup/Parent/Panel/EnterButton";
constexpr const char* RESEARCH_ENTER = "PopupCanvas/ResearchPopup/Parent/Panel/EnterButton";

std::string BackToTheLobby() {
    return "wait-object " + std::string(MENU) + " 1200\nwait 60\n" +
           ZembrantTest::TapScript(MENU, 5) + ZembrantTest::TapScript(EXIT, 1) +
           "wait-object LobbyView/Pages/Stage 1200\nwait 120\n";
}

TEST_F(LobbyPlayTest, AFirstStartIsGuidedThroughTheFirstUpgradeToTheSlingerPurchase) {
    using Quarn::Data::ETutorial;
    using Quarn::Lobby::TutorialManager;
    Boot();
    // The first stage, then back by its menu: no guide yet without coins.
    Play(BackToTheLobby());
    EXPECT_TRUE(SavedFlag(ETutorial::FirstPlay));
    EXPECT_FALSE(TutorialManager::IsTutorial());
    // The coin test button of a development build, then a stage and back:
    // the lobby now guides the first upgrade.
    Play(Tap(COIN_TEST_BUTTON, 5));
    ASSERT_EQ(Save().CurrencyData().Coin(), 1000);
    Play(Tap("LobbyView/Pages/Stage/StartButton", 10) + BackToTheLobby());
    ASSERT_TRUE(Highlighted()) << "the upgrade tab";
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    Play(Tap(COPY, 5));
    EXPECT_TRUE(Shown("LobbyView/Pages/PlayableUpgrade"));
    ASSERT_TRUE(Highlighted()) << "a node's buy button";
    Play(Tap(COPY, 10));
    EXPECT_EQ(Save().CurrencyData().Coin(), 900);
    EXPECT_EQ(Save().UpgradeData().GetNodeLevel(Vexil::Mendro::EUpgradePanel::SupplyDepot), 1);
    EXPECT_TRUE(SavedFlag(ETutorial::FirstUnitUpgrade));
    ASSERT_TRUE(Shown("PopupCanvas/TreeInfoPopup/Parent")) << "the tree information, once";
    Play(Tap(TREE_INFO_CLOSE, 5));
    EXPECT_FALSE(Shown("PopupCanvas/TreeInfoPopup/Parent"));
    ASSERT_TRUE(Highlighted()) << "the unit tab";
    Play(Tap(COPY, 5));
    EXPECT_TRUE(Shown("LobbyView/Pages/UnitInfo"));
    ASSERT_TRUE(Highlighted()) << "the Slinger's buy button";
    Play(Tap(COPY, 30));
    EXPECT_TRUE(Save().UnitData().IsUnlockedUnit(1002));
    EXPECT_EQ(Save().CurrencyData().Coin(), 600) << "the guided purchase charges once";
    EXPECT_FALSE(TutorialManager::IsTutorial());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Shown("PopupCanvas/TreeInfoPopup/Parent")) << "shown once along the chain";

    // The chain is over for good.
    RestartGame();
    Step(60);
    EXPECT_FALSE(TutorialManager::IsTutorial());
    auto text = Engine::Files::ReadText(DataDir() / "SaveData" / "userData.json");
    ASSERT_TRUE(text);
    EXPECT_EQ(Engine::Json::parse(*text)["coin"], 600);
}

TEST_F(LobbyPlayTest, ResearchUnlockedGuidesToTheUnitTabAndSavesTheFirstTierUp) {
    using Quarn::Data::ETutorial;
    ReturningPlayer();
    Save().UpgradeData().LevelUp();
    Save().UpgradeData().LevelUp();
    Save().Save();
    Boot();
    ASSERT_TRUE(Shown(RESEARCH_ENTER)) << "research opens with the lobby";
    EXPECT_TRUE(SavedFlag(ETutorial::Research));
    Play(Tap(RESEARCH_ENTER, 5));
    EXPECT_TRUE(SavedFlag(ETutorial::FirstTierUp));
    ASSERT_TRUE(Highlighted()) << "the unit tab";
    Play(Tap(COPY, 5));
    EXPECT_TRUE(Shown("LobbyView/Pages/UnitInfo"));
    EXPECT_FALSE(Quarn::Lobby::TutorialManager::IsTutorial());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(LobbyPlayTest, TheStageTapStepLeadsToTheFirstPlayStepWhichNothingStarts) {
    ReturningPlayer();
    Boot();
    Step(60);
    const auto& steps = Quarn::Lobby::LobbyManager::View()->Tutorials();
    ASSERT_NE(steps.GetStageTapTutorial(), nullptr);
    EXPECT_EQ(steps.GetStageTapTutorial()->NextTutorial, steps.GetFirstPlayTutorial());
    EXPECT_EQ(steps.UpgradeTapTutorial()->NextTutorial, steps.GetFirstUpgradeTutorial());
    EXPECT_EQ(steps.ArtifactTapTutorial()->NextTutorial, steps.GetFirstArtifactTutorial());
    EXPECT_FALSE(Quarn::Lobby::TutorialManager::IsTutorial());
}

}  // namespace
