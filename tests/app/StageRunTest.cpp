// A stage run in the whole game, booted as a player boots it: entering stage
// 1, leaving it once whatever presses or answers come twice, leaving while
// each of its timers runs (and nothing of it running 600 frames later), and
// a stage that cannot be built giving the lobby back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/BootScene.h"
#include "engine/assets/AssetLoadContext.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/GetData.h"
#include "framework/data/HeroDataExtension.h"
#include "framework/data/StageDataExtension.h"
#include "framework/data/TableEnums.h"
#include "framework/data/rows/ConfigData.h"
#include "framework/data/rows/HeroData.h"
#include "framework/data/rows/StageData.h"
#include "framework/data/rows/UnitData.h"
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
#include "game/stage/hero/HeroWorldCanvas.h"
#include "game/stage/input/UserInputController.h"
#include "game/stage/orchard/AppleTreeController.h"
#include "game/units/PoolManager.h"
#include "game/units/UnitDataExtension.h"
#include "presentation/overlays/SimpleLoadingManager.h"
#include "presentation/overlays/SimpleLoadingView.h"
#include "presentation/popup/PopupBase.h"
#include "presentation/util/CameraUtil.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "tests/app/PlayScript.h"
#include "tests/app/StageRunTest.h"
#include "tests/presentation/PresentationTest.h"

namespace {

using Quarn::Stage::EGameState;
using Quarn::Stage::InGameManager;
using Quarn::Stage::StageController;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::ECurrency;

using StageRunTests::OwnArtifact;
using StageRunTests::StageRunTest;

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
        OwnArtifact(Vexil::Mendro::EBuff::Hero_HP_Regen, 5.0f);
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

// A won stage opens the next one in the save before the final-stage event
// goes out, so whoever hears it finds the furthest stage and the cleared one
// already recorded.
TEST_F(StageRunTest, TheNextStageIsSavedBeforeTheFinalStageEventGoesOut) {
    Boot();
    Enter();
    int heardLevel = 0;
    std::optional<int> heardCleared;
    Engine::EventToken token = Manager().OnUserFinalStage.Add([&] {
        heardLevel = Save().UserData().StageLevel();
        heardCleared = Save().StageRewardData().GetLastClearedStageLevel();
    });
    Manager().Stage()->OnNextStageOpen.Invoke(2);
    Manager().OnUserFinalStage.Remove(token);
    EXPECT_EQ(heardLevel, 2);
    EXPECT_EQ(heardCleared, std::optional<int>(1));
    Manager().StageToLobby(false);
    ExpectTheStageGoneForGood();
}

// One of the game's tables with one cell changed, as a broken table would
// give it.
template <class Row>
void UseTableValue(const std::string& table, const Engine::Json& id, const std::string& field,
                   const Engine::Json& value) {
    auto text = Engine::Files::ReadText(ZembrantTest::SourceDir() / "content" / "tables" /
                                        (table + ".json"));
    ASSERT_TRUE(text);
    Engine::Json rows = Engine::Json::parse(*text).at(table);
    for (auto& row : rows) {
        if (row.at("ID") == id)
            row[field] = value;
    }
    PresentationTests::LoadRows<Row>(rows.dump());
}

// The unit table's cached template keys are built once, so they are built
// again from the changed row.
void UseUnitTemplateKey(int row, const std::string& key) {
    UseTableValue<Vexil::Mendro::UnitData>("Unit", row, "prefab_key", key);
    Vexil::Mendro::UnitDataExtension::Reset();
    Vexil::Mendro::UnitDataExtension::CachingData();
}

struct BadLoad {
    const char* name;
    int level;
    const char* key;
    const char* reason;
    // A unit row whose template key is changed to `reason` (0: none).
    int brokenUnitRow = 0;
};

// Test listings name the case rather than dumping its bytes.
void PrintTo(const BadLoad& load, std::ostream* out) {
    *out << load.name;
}

class FailedLoad : public StageRunTest, public ::testing::WithParamInterface<BadLoad> {};

// The cover fades out, the lobby is back and the log says why.
TEST_P(FailedLoad, ReleasesWhatWasMadeAndGivesTheLobbyBack) {
    Boot();
    // A returning player: the lobby built on the way back would send a new
    // one straight into stage 1.
    Save().TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstPlay, true);
    int brokenRow = GetParam().brokenUnitRow;
    std::string unitKey;
    if (brokenRow != 0) {
        unitKey =
            Vexil::Util::DataControl::GetData<Vexil::Mendro::UnitData>::Find(brokenRow)->prefab_key;
        UseUnitTemplateKey(brokenRow, GetParam().reason);
    }
    Log().Clear();
    Load(GetParam().level, GetParam().key);
    ASSERT_TRUE(StepUntil([] { return InGameManager::GameState() == EGameState::Lobby; }, 600));
    Step(120);
    EXPECT_EQ(Manager().Stage(), nullptr);
    EXPECT_TRUE(Quarn::Units::PoolManager::Instance().SpawnedUnits().empty());
    EXPECT_EQ(Manager().View(), nullptr);
    EXPECT_EQ(Engine::World::Find("InGameMainCanvas"), nullptr);
    ExpectUncovered();
    // The manager's own line, then the failure handed on to the caller
    // (here a forgotten task, which logs it).
    auto errors = Log().Texts(Engine::LogLevel::Error);
    ASSERT_GE(errors.size(), 2u) << ::testing::PrintToString(errors);
    const std::string& own = errors[errors.size() - 2];
    EXPECT_NE(
        own.find("InGameManager: stage " + std::to_string(GetParam().level) + " could not start"),
        std::string::npos)
        << own;
    EXPECT_NE(own.find(GetParam().reason), std::string::npos) << own;
    EXPECT_NE(errors.back().find("forgotten task"), std::string::npos) << errors.back();
    EXPECT_NE(errors.back().find(GetParam().reason), std::string::npos) << errors.back();
    // And the next stage starts as if nothing had happened.
    if (brokenRow != 0)
        UseUnitTemplateKey(brokenRow, unitKey);
    Enter();
    EXPECT_NE(Engine::World::Find("InGameMainCanvas"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedLoad,
                         ::testing::Values(BadLoad{"MissingAsset", 1, "Stage_99", "Stage_99"},
                                           BadLoad{"NoRow", 77, "Stage_01", "77"},
                                           // An enemy of stage 1's waves.
                                           BadLoad{"MissingUnitTemplate", 1, "Stage_01",
                                                   "Unit_Walker_Missing", 2021}),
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

void UseConfigValue(const std::string& key, const std::string& value) {
    UseTableValue<Vexil::Mendro::ConfigData>("Config", key, "value", value);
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

struct BadValue {
    const char* name;
    std::function<void()> before;  // the tables as the stage finds them
    std::function<void()> during;  // after the load has read the upgrades
    const char* line;              // the one error line
};

class BadValues : public StageRunTest, public ::testing::WithParamInterface<BadValue> {};

// Each is said once, and the stage runs on without it.
TEST_P(BadValues, GiveOneClearErrorLineAndNoCrash) {
    Boot();
    if (GetParam().before)
        GetParam().before();
    Log().Clear();
    InGameManager::SetGameState(EGameState::InGame);
    Manager().LoadStage(1, "Stage_01", "Stage").Forget();
    if (GetParam().during)
        GetParam().during();
    ASSERT_TRUE(StepUntil([] { return !Manager().IsLoading(); }, 60 * 20));
    ASSERT_NE(Manager().Stage(), nullptr);
    RunSeconds(5.0f);
    size_t lines = 0;
    for (const std::string& line : Log().Texts(Engine::LogLevel::Error)) {
        if (line.find("EAbility Sneak") == std::string::npos)
            lines += line.find(GetParam().line) != std::string::npos ? 1 : 100;
    }
    EXPECT_EQ(lines, 1u) << "the line, once, and nothing else";
    for (ECampTeam team : {ECampTeam::Human, ECampTeam::Zombie}) {
        Quarn::Stage::CampHero* hero = Manager().Stage()->Camp(team)->Hero();
        ASSERT_NE(hero, nullptr);
        Engine::Image* fill = hero->WorldUI().HealthBarFill();
        ASSERT_NE(fill, nullptr);
        EXPECT_FALSE(std::isnan(fill->fillAmount));
        EXPECT_GE(fill->fillAmount, 0.0f);
        EXPECT_LE(fill->fillAmount, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadValues,
    ::testing::Values(
        BadValue{"HeroAbilityWithoutRow",
                 [] {
                     UseTableValue<Vexil::Mendro::HeroData>("Hero", 1, "Ability", "{999}");
                     Vexil::Mendro::HeroDataExtension::Reset();
                     Vexil::Mendro::HeroDataExtension::CachingData();
                 },
                 nullptr, "names the ability 999, which has no row"},
        BadValue{"NoMaximumHealth",
                 [] {
                     UseTableValue<Vexil::Mendro::StageData>("Stage", 1, "hero_health", 0);
                     Vexil::Mendro::StageDataExtension::Reset();
                     Vexil::Mendro::StageDataExtension::CachingData();
                 },
                 nullptr, "a hero without maximum health shows an empty bar"},
        BadValue{"NoFoodPeriod", nullptr,
                 [] { Quarn::Lobby::PlayableUpgradeHelper::SetPlayableSupplyRate(0.0f); },
                 "a food period of 0 s produces no food"},
        BadValue{"NoResearchNeeded", [] { UseConfigValue("RESEARCH_NEED_COUNT", "-1"); }, nullptr,
                 "RESEARCH_NEED_COUNT -1 gives no research"}),
    [](const ::testing::TestParamInfo<BadValue>& info) { return std::string(info.param.name); });

struct HeroStatCase {
    const char* name;
    float healthArtifact;  // Hero_Max_HP, in percent
    float speedArtifact;   // Hero_Attack_Speed, in percent
    int health, damage;    // the player's hero
    float attackDelay;
};

class HeroStats : public StageRunTest, public ::testing::WithParamInterface<HeroStatCase> {};

// The player's hero: the upgrade's health and attack, both raised by the
// health artifact, its delay shortened by the speed artifact. The Zombie
// camp's: the stage row's health and damage, its own row's delay, never an
// artifact.
TEST_P(HeroStats, ComeFromTheUpgradesTheArtifactsAndTheStageRow) {
    Boot();
    using Quarn::Lobby::PlayableArtifactHelper;
    OwnArtifact(Vexil::Mendro::EBuff::Hero_Max_HP, GetParam().healthArtifact);
    OwnArtifact(Vexil::Mendro::EBuff::Hero_Attack_Speed, GetParam().speedArtifact);
    InGameManager::SetGameState(EGameState::InGame);
    Manager().LoadStage(1, "Stage_01", "Stage").Forget();
    // The load reads the saved upgrades first; these stand for a hero level.
    Quarn::Lobby::PlayableUpgradeHelper::SetPlayableHeroHealth(500);
    Quarn::Lobby::PlayableUpgradeHelper::SetPlayableHeroATK(21);
    ASSERT_TRUE(StepUntil([] { return !Manager().IsLoading(); }, 60 * 20));
    ASSERT_NE(Manager().Stage(), nullptr);
    const auto& player = Manager().Stage()->Camp(ECampTeam::Human)->Hero()->Status;
    EXPECT_EQ(player.MaxHealth(), GetParam().health);
    EXPECT_EQ(player.AttackDamage(), GetParam().damage);
    EXPECT_FLOAT_EQ(player.AttackDelay(), GetParam().attackDelay);
    const auto& boss = Manager().Stage()->Camp(ECampTeam::Zombie)->Hero()->Status;
    EXPECT_EQ(boss.MaxHealth(), 1200) << "Stage.json's hero_health of stage 1";
    EXPECT_EQ(boss.AttackDamage(), 25);
    EXPECT_FLOAT_EQ(boss.AttackDelay(), 1.5f) << "Hero.json's attack_delay of 101";
}

INSTANTIATE_TEST_SUITE_P(Cases, HeroStats,
                         ::testing::Values(HeroStatCase{"NoArtifact", 0, 0, 500, 21, 1.0f},
                                           HeroStatCase{"Health50", 50, 0, 750, 32, 1.0f},
                                           HeroStatCase{"Health10Speed100", 10, 100, 550, 23, 0.5f},
                                           HeroStatCase{"Speed25", 0, 25, 500, 21, 0.8f}),
                         [](const ::testing::TestParamInfo<HeroStatCase>& info) {
                             return std::string(info.param.name);
                         });

struct CoinCase {
    int collected;
    float goldBonus;  // Gold_Gain_Bonus, in percent
    int reward;
};

class RewardCoins : public ZembrantTest::EngineTest,
                    public ::testing::WithParamInterface<CoinCase> {};

// The coins the result shows and leaving credits: the gold artifact's share
// added, rounded half to even.
TEST_P(RewardCoins, AddTheGoldArtifactRoundedHalfToEven) {
    OwnArtifact(Vexil::Mendro::EBuff::Gold_Gain_Bonus, GetParam().goldBonus);
    EXPECT_EQ(StageController::RewardCoins(GetParam().collected), GetParam().reward);
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardCoins,
                         ::testing::Values(CoinCase{0, 50, 0}, CoinCase{120, 0, 120},
                                           CoinCase{100, 10, 110}, CoinCase{5, 50, 8},
                                           CoinCase{3, 50, 4}, CoinCase{1, 50, 2}));

struct DefeatCase {
    const char* name;
    ECampTeam fallen;
    int furthestBefore;
    const char* shown;  // the result panel's heading
    float delay;        // seconds of game time before it shows
    int furthestAfter;
};

class CampDefeat : public StageRunTest, public ::testing::WithParamInterface<DefeatCase> {};

// The first camp to fall decides; the result shows 1 s (defeat) or 2 s
// (victory) later in game time; only a victory at the furthest stage opens
// the next one.
TEST_P(CampDefeat, DecidesTheResultItsDelayAndTheNextStage) {
    Boot();
    for (int level = 2; level <= GetParam().furthestBefore; ++level)
        Save().UserData().NextStageOpen(level);
    Enter();
    StageController* stage = Manager().Stage();
    stage->CheckDefeatCamp(GetParam().fallen);
    stage->CheckDefeatCamp(GetParam().fallen == ECampTeam::Human ? ECampTeam::Zombie
                                                                 : ECampTeam::Human);
    Engine::GameObject* panel = Engine::World::Find("InGameMainCanvas/Full/Result/Parent");
    ASSERT_NE(panel, nullptr);
    RunSeconds(GetParam().delay - 0.1f);
    EXPECT_FALSE(panel->ActiveInHierarchy()) << "shown before its delay";
    RunSeconds(0.2f);
    ASSERT_TRUE(panel->ActiveInHierarchy());
    for (const char* heading : {"Victory", "Defeat"}) {
        Engine::GameObject* text =
            Engine::World::Find(std::string("InGameMainCanvas/Full/Result/Parent/") + heading);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->ActiveInHierarchy(), std::string(heading) == GetParam().shown) << heading;
    }
    EXPECT_EQ(Save().UserData().StageLevel(), GetParam().furthestAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CampDefeat,
    ::testing::Values(DefeatCase{"ZombieCampFalls", ECampTeam::Zombie, 1, "Victory", 2.0f, 2},
                      DefeatCase{"HumanCampFalls", ECampTeam::Human, 1, "Defeat", 1.0f, 1},
                      DefeatCase{"ReplayedStageWon", ECampTeam::Zombie, 3, "Victory", 2.0f, 3}),
    [](const ::testing::TestParamInfo<DefeatCase>& info) { return std::string(info.param.name); });

// The stage's camera input, which the game leaves off (nothing calls Init),
// driven by a script's fingers on stage 1's field.
class StageInput : public StageRunTest {
protected:
    Quarn::Stage::UserInputController* MakeInput() {
        Engine::AssetLoadContext context(nullptr, {});
        _input = Engine::BuildTemplate(Engine::Json::parse(R"({"name": "UserInput", "components":
            [{"type": "UserInputController", "fields": {"_targetLayer": ["BaseCamp"]}}]})"),
                                       "stage input", context);
        return _input->Instantiate()->GetComponent<Quarn::Stage::UserInputController>();
    }

    void Play(const std::string& script) {
        ZembrantTest::PlayScript(script, "input.txt", 600, [this] { Step(); });
    }

    // Where a point of the field is in the script's reference units (1080
    // x 1920 from the bottom left).
    static std::string At(Engine::Vector3 world) {
        Engine::Camera* camera = Quarn::Util::CameraUtil::MainCamera();
        Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        float scale = 1080.0f / static_cast<float>(Engine::Screen::Width());
        return std::to_string(static_cast<int>(screen.x * scale)) + " " +
               std::to_string(static_cast<int>(screen.y * scale));
    }

    std::shared_ptr<Engine::TemplateAsset> _input;
};

TEST_F(StageInput, DoesNothingUntilInitThenPinchesDragsAndReportsACampTapped) {
    Boot();
    Enter();
    // The cover fades out over the field first, and takes the touches
    // while it does.
    ASSERT_TRUE(StepUntil(
        [] { return !Quarn::SimpleLoading::SimpleLoadingManager::Instance().View()->IsFading(); },
        120));
    auto* input = MakeInput();
    Engine::Camera* camera = Quarn::Util::CameraUtil::MainCamera();
    ASSERT_NE(camera, nullptr);
    Engine::Vector3 cameraAt = camera->GetTransform()->Position();
    std::string pinch =
        "finger-down 0 440 700\nfinger-down 1 640 700\nwait 1\n"
        "finger-move 0 400 700\nfinger-move 1 680 700\nwait 1\n"
        "finger-up 0\nfinger-up 1\nwait 2\n";
    Play(pinch);
    EXPECT_EQ(camera->GetTransform()->Position(), cameraAt) << "inert before Init";
    EXPECT_FALSE(input->IsInitialized());

    // Init hands the camp input the handlers subscribed by then.
    std::vector<Quarn::Stage::BaseCamp*> tapped;
    input->OnClickUpBaseCamp.Add([&](Quarn::Stage::BaseCamp* camp) { tapped.push_back(camp); });
    input->Init(20.0f, cameraAt);
    float zoom = input->TargetZoom();
    Play(pinch);
    EXPECT_LT(input->TargetZoom(), zoom) << "spreading the fingers zooms in";
    Engine::Vector3 target = input->TargetPosition();
    Play(
        "finger-down 0 540 700\nwait 1\nfinger-move 0 640 700\nwait 1\nfinger-move 0 740 700\n"
        "wait 1\nfinger-up 0\nwait 2\n");
    EXPECT_LT(input->TargetPosition().x, target.x) << "the camera moves against the drag";

    Quarn::Stage::BaseCamp* human = Manager().Stage()->Camp(ECampTeam::Human);
    Engine::Vector3 building = human->GetTransform()->Position() + Engine::Vector3(0.3f, 0.4f, 0);
    // The press ends where it last moved: on the camp, a little aside.
    Play("finger-down 0 " + At(building) + "\nwait 1\nfinger-move 0 " +
         At(building + Engine::Vector3(0.2f, 0, 0)) + "\nwait 1\nfinger-up 0\nwait 2\n");
    ASSERT_EQ(tapped.size(), 1u) << "a press that begins and ends on the camp";
    EXPECT_EQ(tapped[0], human);
    Play("finger-down 0 540 400\nwait 1\nfinger-up 0\nwait 2\n");
    EXPECT_EQ(tapped.size(), 1u) << "a press off every camp reports none";
}

}  // namespace
