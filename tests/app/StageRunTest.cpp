// A stage run in the whole game, booted as a player boots it: entering stage
// 1, leaving it once whatever presses or answers come twice, leaving while
// each of its timers runs (and nothing of it running 600 frames later), and
// a stage that cannot be built giving the lobby back.
#include <gtest/gtest.h>

#include <string>

#include "app/BootScene.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/TableEnums.h"
#include "framework/data/rows/ConfigData.h"
#include "game/data/DataManager.h"
#include "game/data/GameInitializer.h"
#include "game/data/SaveData_User.h"
#include "game/lobby/PlayableArtifactHelper.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/popups/EPopup.h"
#include "game/popups/PopupManager.h"
#include "game/stage/BaseCamp.h"
#include "game/stage/InGameManager.h"
#include "game/stage/StageController.h"
#include "game/stage/hero/CampHero.h"
#include "game/stage/orchard/AppleTreeController.h"
#include "game/units/PoolManager.h"
#include "presentation/overlays/SimpleLoadingManager.h"
#include "presentation/overlays/SimpleLoadingView.h"
#include "presentation/popup/PopupBase.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "tests/presentation/PresentationTest.h"

namespace {

using Quarn::Stage::EGameState;
using Quarn::Stage::InGameManager;
using Quarn::Stage::StageController;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::ECurrency;

class StageRunTest : public ZembrantTest::EngineTest {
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

    // Stage `level` from the asset `key`, as the lobby's start would ask.
    void Load(int level, const std::string& key) {
        InGameManager::SetGameState(EGameState::InGame);
        Manager().LoadStage(level, key, "Stage").Forget();
        ASSERT_TRUE(StepUntil([] { return !Manager().IsLoading(); }, 60 * 20));
    }

    void Enter() {
        Load(1, "Stage_01");
        ASSERT_NE(Manager().Stage(), nullptr);
        ASSERT_NE(Manager().View(), nullptr);
        Log().Clear();
    }

    void RunSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f)); }

    // Back in the lobby with nothing of the stage left, and nothing of it
    // running 600 frames on.
    void ExpectTheStageGoneForGood() {
        ASSERT_TRUE(StepUntil([] { return InGameManager::GameState() == EGameState::Lobby; }, 600));
        Step(600);
        EXPECT_EQ(Manager().Stage(), nullptr);
        EXPECT_EQ(Manager().View(), nullptr);
        EXPECT_EQ(Engine::World::Find("InGameMainCanvas"), nullptr);
        EXPECT_TRUE(Quarn::Units::PoolManager::Instance().SpawnedUnits().empty());
        EXPECT_EQ(Log().Texts(Engine::LogLevel::Error), std::vector<std::string>{});
        ExpectUncovered();
    }

    static void ExpectUncovered() {
        auto* cover = Quarn::SimpleLoading::SimpleLoadingManager::Instance().View();
        ASSERT_NE(cover, nullptr);
        EXPECT_FALSE(cover->IsFading());
        EXPECT_FALSE(cover->GetGameObject()->ActiveSelf()) << "the cover stays";
    }
};

// The menu's exit during the result's delay, then the result's own button
// and a late advertisement answer: the run is credited the first time only.
TEST_F(StageRunTest, OnlyTheFirstLeaveCountsAndTheRunIsCreditedOnce) {
    Boot();
    Enter();
    int coins = Save().CurrencyData().Coin();
    int diamonds = Save().CurrencyData().Diamond();
    StageController* stage = Manager().Stage();
    stage->AddCoin(ECurrency::Coin, 120);
    stage->AddCoin(ECurrency::Diamond, 7);
    stage->CheckDefeatCamp(ECampTeam::Zombie);
    Manager().StageToLobby(false);
    Manager().StageToLobby(true);
    ExpectTheStageGoneForGood();
    Manager().StageToLobby(true);
    Step(60);
    EXPECT_EQ(Save().CurrencyData().Coin(), coins + StageController::RewardCoins(120));
    EXPECT_EQ(Save().CurrencyData().Diamond(), diamonds + 7);
    EXPECT_EQ(Save().UserData().StageLevel(), 2) << "the victory opened the next stage";
}

// What a stage starts, it stops when it is left: each case leaves while
// one of its timers or loops is under way.
enum class Underway { ResultDelay, Waves, HeroBlows, Regeneration, GrowChain };

class LeaveDuring : public StageRunTest, public ::testing::WithParamInterface<Underway> {};

TEST_P(LeaveDuring, NothingOfTheStageRunsAfterwards) {
    Boot();
    if (GetParam() == Underway::Regeneration)
        Quarn::Lobby::PlayableArtifactHelper::SetArtifactValue(Vexil::Mendro::EBuff::Hero_HP_Regen,
                                                               5.0f);
    if (GetParam() == Underway::GrowChain) {
        for (int i = 0; i < 3; ++i)
            Save().UpgradeData().UpgradeNode(Vexil::Mendro::EUpgradePanel::SupplyDepot);
    }
    Enter();
    StageController* stage = Manager().Stage();
    switch (GetParam()) {
        case Underway::ResultDelay:
            stage->CheckDefeatCamp(ECampTeam::Human);
            Step(10);
            break;
        case Underway::Waves:
            RunSeconds(8.5f);
            ASSERT_FALSE(Quarn::Units::PoolManager::Instance().SpawnedUnits().empty());
            break;
        case Underway::HeroBlows:
        case Underway::Regeneration: {
            Quarn::Stage::CampHero* hero = stage->Camp(ECampTeam::Human)->Hero();
            ASSERT_NE(hero, nullptr);
            // The first zombies reach the hero within the first minute.
            ASSERT_TRUE(
                StepUntil([hero] { return hero->State() == Quarn::FSM::EState::Battle; }, 60 * 60));
            Step(30);
            break;
        }
        case Underway::GrowChain: {
            auto* orchard =
                stage->GetGameObject()->GetComponentInChildren<Quarn::Stage::AppleTreeController>();
            ASSERT_NE(orchard, nullptr);
            ASSERT_FALSE(orchard->AppleTrees().empty()) << "three depot levels plant trees";
            RunSeconds(3.0f);
            break;
        }
    }
    // What the units' own kinds log on the way is theirs; from here on the
    // log must stay quiet.
    Log().Clear();
    Manager().StageToLobby(false);
    ExpectTheStageGoneForGood();
}

std::string UnderwayName(const ::testing::TestParamInfo<Underway>& info) {
    static const char* const names[] = {"ResultDelay", "Waves", "HeroBlows", "Regeneration",
                                        "GrowChain"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Cases, LeaveDuring,
                         ::testing::Values(Underway::ResultDelay, Underway::Waves,
                                           Underway::HeroBlows, Underway::Regeneration,
                                           Underway::GrowChain),
                         UnderwayName);

struct BadLoad {
    const char* name;
    int level;
    const char* key;
    const char* reason;
};

class FailedLoad : public StageRunTest, public ::testing::WithParamInterface<BadLoad> {};

// The cover fades out, the lobby is back and the log says why.
TEST_P(FailedLoad, ReleasesWhatWasMadeAndGivesTheLobbyBack) {
    Boot();
    Log().Clear();
    Load(GetParam().level, GetParam().key);
    ASSERT_TRUE(StepUntil([] { return InGameManager::GameState() == EGameState::Lobby; }, 600));
    Step(120);
    EXPECT_EQ(Manager().Stage(), nullptr);
    EXPECT_EQ(Manager().View(), nullptr);
    EXPECT_EQ(Engine::World::Find("InGameMainCanvas"), nullptr);
    ExpectUncovered();
    auto errors = Log().Texts(Engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("InGameManager: stage " + std::to_string(GetParam().level) +
                                 " could not start"),
              std::string::npos)
        << errors.back();
    EXPECT_NE(errors.back().find(GetParam().reason), std::string::npos) << errors.back();
    // And the next stage starts as if nothing had happened.
    Enter();
    EXPECT_NE(Engine::World::Find("InGameMainCanvas"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedLoad,
                         ::testing::Values(BadLoad{"MissingAsset", 1, "Stage_99", "Stage_99"},
                                           BadLoad{"NoRow", 77, "Stage_01", "77"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An initialiser asked for the manager before the popups existed: the first
// stage wires the menu's exit, which then leaves the stage.
TEST_F(StageRunTest, TheMenuExitIsWiredAtTheFirstStageWhenThePopupCameLate) {
    EXPECT_FALSE(Manager().IsSettingPopupWired());
    Boot();
    Enter();
    EXPECT_TRUE(Manager().IsSettingPopupWired());
    auto* popup =
        Quarn::Popup::PopupManager::Instance().GetPopup(Quarn::Popup::EPopup::InGameSetting);
    ASSERT_NE(popup, nullptr);
    popup->Show();
    ASSERT_NE(popup->ExitButton(), nullptr);
    popup->ExitButton()->Press();
    ExpectTheStageGoneForGood();
}

// The game's config with one value changed, as a broken table would give it.
void UseConfigValue(const std::string& key, const std::string& value) {
    auto text =
        Engine::Files::ReadText(ZembrantTest::SourceDir() / "content" / "tables" / "Config.json");
    ASSERT_TRUE(text);
    Engine::Json rows = Engine::Json::parse(*text).at("Config");
    for (auto& row : rows) {
        if (row.at("ID") == key)
            row["value"] = value;
    }
    PresentationTests::LoadRows<Vexil::Mendro::ConfigData>(rows.dump());
    Vexil::Mendro::ConfigValues::LoadConfigData();
}

// A merge count below 2 cannot merge: one error line, every tree a sapling
// on the first point, and the stage still starts.
TEST_F(StageRunTest, AMergeCountBelowTwoPlantsSaplingsWithOneErrorLine) {
    Boot();
    for (int i = 0; i < 4; ++i)
        Save().UpgradeData().UpgradeNode(Vexil::Mendro::EUpgradePanel::SupplyDepot);
    UseConfigValue("MERGE_COUNT", "1");
    Log().Clear();
    Load(1, "Stage_01");
    ASSERT_NE(Manager().Stage(), nullptr);
    auto* orchard = Manager()
                        .Stage()
                        ->GetGameObject()
                        ->GetComponentInChildren<Quarn::Stage::AppleTreeController>();
    ASSERT_NE(orchard, nullptr);
    int trees = static_cast<int>(Quarn::Lobby::PlayableUpgradeHelper::PlayableSupplyDepot());
    ASSERT_GT(trees, 1);
    EXPECT_EQ(orchard->TreeLevels(), (std::vector<std::pair<int, int>>{{0, trees}}));
    size_t lines = 0;
    for (const std::string& line : Log().Texts(Engine::LogLevel::Error))
        lines += line.find("MERGE_COUNT 1") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1u);
    Step(120);
    Manager().StageToLobby(false);
    ASSERT_TRUE(StepUntil([] { return InGameManager::GameState() == EGameState::Lobby; }, 600));
}

}  // namespace
