// How a loaded stage is wired: its model, its HUD, the unit pool, the
// currency manager and the save. Each event is raised where the game raises
// it (a camp, the waves, the research building, a part of the HUD, the
// model) and the other side is seen to react. The camps and the HUD's parts
// keep copies of the handlers they were given when they started, so the
// stage is watched with handlers of its own added after the load: none of
// them may hear a thing. Then the order of the load and of the model's
// start where it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"
#include "framework/data/TableEnums.h"
#include "game/data/ITutorialData.h"
#include "game/data/IUpgradeable.h"
#include "game/stage/BaseCamp.h"
#include "game/stage/InGameManager.h"
#include "game/stage/ResearchCamp.h"
#include "game/stage/StageController.h"
#include "game/stage/hero/CampHero.h"
#include "game/stage/orchard/AppleTree.h"
#include "game/stage/orchard/AppleTreeController.h"
#include "game/stage/ui/FoodWatchReward.h"
#include "game/stage/ui/InGameMainView.h"
#include "game/stage/ui/InGameTopPanel.h"
#include "game/stage/ui/InGameUnitPanel.h"
#include "game/stage/ui/PivotPanel.h"
#include "game/stage/ui/StageResultView.h"
#include "game/stage/ui/TradeResearch.h"
#include "game/stage/ui/UnitPanel.h"
#include "game/stage/ui/WarningPanel.h"
#include "game/stage/waves/AgentCampController.h"
#include "game/units/PoolManager.h"
#include "game/units/StandardUnit.h"
#include "game/units/UnitDataExtension.h"
#include "game/units/UnitInfoHelper.h"
#include "game/units/fsm/EState.h"
#include "presentation/util/CurrencyFormater.h"
#include "tests/app/StageRunTest.h"

namespace {

using Quarn::Stage::BaseCamp;
using Quarn::Stage::EPanel;
using Quarn::Stage::EResult;
using Quarn::Stage::FoodWatchReward;
using Quarn::Stage::InGameMainView;
using Quarn::Stage::InGameManager;
using Quarn::Stage::InGameUnitPanel;
using Quarn::Stage::StageController;
using Quarn::Stage::TradeResearch;
using Quarn::Units::PoolManager;
using Quarn::Units::StandardUnit;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::EClass;
using Vexil::Mendro::ECurrency;
using Vexil::Mendro::EUnit;

// What a case reaches through: the loaded stage and its HUD, and what the
// stage held before the case.
struct Scene {
    StageController& stage;
    InGameMainView& view;
    InGameUnitPanel& panel;
    FoodWatchReward& reward;
    TradeResearch& trade;
    BaseCamp& human;
    BaseCamp& zombie;
    int coins;
    int diamonds;
    int savedCoins;
    const int& tacticsOffers;  // offers heard by a handler subscribed before the load
    std::function<bool(const std::function<bool()>&, int)> stepUntil;
};

class StageWiringTest : public StageRunTests::StageRunTest {
protected:
    // Stage 1 with an orchard (three depot levels) and the melee line's
    // first evolution open, watched by handlers added after the load.
    void Wire() {
        Boot();
        for (int i = 0; i < 3; ++i)
            Save().UpgradeData().UpgradeNode(Vexil::Mendro::EUpgradePanel::SupplyDepot);
        Save().UnitData().UnitUnlock(1003);
        Manager().OnShowTacticsView.Add([this] { ++_tacticsOffers; });
        Enter();
        stage = Manager().Stage();
        view = Manager().View();
        ASSERT_NE(view->UnitPanel(), nullptr);
        ASSERT_NE(view->FoodReward(), nullptr);
        ASSERT_NE(view->ResearchTrade(), nullptr);
        ASSERT_NE(stage->Camp(ECampTeam::Human), nullptr);
        ASSERT_NE(stage->Camp(ECampTeam::Zombie), nullptr);
        ListenLate();
    }

    // Handlers the stage's parts never copied. A getter's late handler
    // answers nonsense, which a shared list would hand back.
    void ListenLate() {
        view->OnAddFood.Add([this](int) { ++late; });
        view->OnAddResearch.Add([this] { ++late; });
        view->OnTreeGrowEffect.Add([this] { ++late; });
        view->OnConsumeFood.Add([this](int) { ++late; });
        view->OnConsumeResearch.Add([this](int) { ++late; });
        view->OnCurrentFood.Add([this] {
            ++late;
            return -999.0f;
        });
        view->OnCurrentResearch.Add([this] {
            ++late;
            return -999.0f;
        });
        view->OnStageToLobbyEvent.Add([this](bool) { ++late; });
        view->OnCreateBattleUnit.Add([this](auto...) { ++late; });
        stage->OnSpawnUnit.Add([this](auto...) -> StandardUnit* {
            ++late;
            return nullptr;
        });
        stage->OnDropCoin.Add([this](auto...) { ++late; });
        stage->OnWarningPanel.Add([this] { ++late; });
    }

    Scene Now() {
        return Scene{*stage,
                     *view,
                     *view->UnitPanel(),
                     *view->FoodReward(),
                     *view->ResearchTrade(),
                     *stage->Camp(ECampTeam::Human),
                     *stage->Camp(ECampTeam::Zombie),
                     stage->GetCoin(),
                     stage->GetDiamond(),
                     Save().CurrencyData().Coin(),
                     _tacticsOffers,
                     [this](const std::function<bool()>& done, int frames) {
                         return StepUntil(done, frames);
                     }};
    }

    // The stage's research set, and the trade button told of it.
    void HoldResearch(int research) {
        stage->AddResearch(static_cast<float>(research) - stage->CurrentResearch());
        view->TradeViewObserverResearch();
    }

    // The counters' texts follow the stage's food and research updates.
    void ExpectTheHudShowsTheCounters() {
        EXPECT_EQ(view->UnitPanel()->FoodText()->text,
                  Quarn::Util::CurrencyFormater::FormatNumber(std::floor(stage->CurrentFood())));
        EXPECT_EQ(view->UnitPanel()->ResearchText()->text,
                  VexilFramework::Util::Format("{0}", stage->CurrentResearch()));
    }

    StageController* stage = nullptr;
    InGameMainView* view = nullptr;
    int late = 0;

private:
    int _tacticsOffers = 0;
};

// ---------------------------------------------------------------------------
// The HUD's parts change the stage's food and research through the copies.

struct CounterCase {
    const char* name;
    int researchBefore;
    std::function<void(const Scene&)> raise;
    int food;      // the stage's food change
    int research;  // the stage's research change
    // The trade button afterwards, where the raiser's copy refreshes it
    // after the stage has counted.
    std::optional<bool> tradeOpen;
    const char* barn;  // the orchard's label afterwards, where food arrived
};

void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << c.name;
}

class HudCounters : public StageWiringTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(HudCounters, ReachTheStageAndComeBackToTheHud) {
    const CounterCase& c = GetParam();
    Wire();
    HoldResearch(c.researchBefore);
    float food = stage->CurrentFood();
    float research = stage->CurrentResearch();
    c.raise(Now());
    EXPECT_EQ(stage->CurrentFood(), food + static_cast<float>(c.food));
    EXPECT_EQ(stage->CurrentResearch(), research + static_cast<float>(c.research));
    if (c.tradeOpen) {
        EXPECT_EQ(view->ResearchTrade()->TradeButton()->interactable, *c.tradeOpen);
    }
    if (c.barn != nullptr) {
        EXPECT_EQ(stage->TreeController()->Label()._amountTMP->text, c.barn);
    }
    ExpectTheHudShowsTheCounters();
    EXPECT_EQ(late, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HudCounters,
    ::testing::Values(
        CounterCase{"FoodLoop", 0, [](const Scene& s) { s.panel.OnAddApple.Invoke(37); }, 37, 0,
                    std::nullopt, "+37"},
        CounterCase{"FoodAdvertisement", 0,
                    [](const Scene& s) { s.reward.OnFoodReward.Invoke(41); }, 41, 0, std::nullopt,
                    "+41"},
        CounterCase{"TradeFood", 0, [](const Scene& s) { s.trade.OnAddAppleAmount.Invoke(43); }, 43,
                    0, std::nullopt, "+43"},
        CounterCase{"ResearchLoop", 0, [](const Scene& s) { s.panel.OnAddResearch.Invoke(); }, 0, 1,
                    true, nullptr},
        CounterCase{"AdvertisementResearch", 0,
                    [](const Scene& s) { s.reward.OnResearchReward.Invoke(); }, 0, 1, true,
                    nullptr},
        // Handed to the model's start, not the HUD's: the building's point,
        // then the trade button.
        CounterCase{"ResearchBuilding", 0,
                    [](const Scene& s) { s.stage.Research()->OnUpdateResearch.Invoke(); }, 0, 1,
                    true, nullptr},
        CounterCase{"Purchase", 0, [](const Scene& s) { s.panel.OnConsumeCoin.Invoke(5); }, -5, 0,
                    std::nullopt, nullptr},
        CounterCase{"Evolution", 1, [](const Scene& s) { s.panel.OnConsumeResearch.Invoke(1); }, 0,
                    -1, false, nullptr},
        CounterCase{"TradePayment", 1, [](const Scene& s) { s.trade.OnConsumeResearch.Invoke(1); },
                    0, -1, std::nullopt, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The HUD's parts read the stage's counters through their copies.
struct ReadingCase {
    const char* name;
    std::function<float(const Scene&)> read;
    bool research;  // else the food
};

void PrintTo(const ReadingCase& c, std::ostream* os) {
    *os << c.name;
}

class HudReadings : public StageWiringTest, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(HudReadings, AreTheStagesCounters) {
    Wire();
    stage->AddFood(13);
    HoldResearch(3);
    float read = GetParam().read(Now());
    EXPECT_EQ(read, GetParam().research ? stage->CurrentResearch() : stage->CurrentFood());
    EXPECT_EQ(late, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HudReadings,
    ::testing::Values(
        ReadingCase{"UnitPanelFood", [](const Scene& s) { return s.panel.OnGetCurrentCoin(); },
                    false},
        ReadingCase{"UnitPanelResearch",
                    [](const Scene& s) { return s.panel.OnGetCurrentResearch(); }, true},
        ReadingCase{"TradeResearch", [](const Scene& s) { return s.trade.OnGetResearch(); }, true},
        // A copy of the unit panel's copy, made at the panel's start.
        ReadingCase{
            "MeleeLineFood",
            [](const Scene& s) { return s.panel.Buttons().front()->OnGetCurrentResource(); },
            false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Every unit asked for comes out of the pool at its camp.

struct UnitCase {
    const char* name;
    ECampTeam team;
    std::function<void(const Scene&, EUnit)> ask;
};

void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitsAsked : public StageWiringTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitsAsked, ComeFromThePoolForTheirCamp) {
    Wire();
    ECampTeam team = GetParam().team;
    const std::vector<EUnit>& kinds = team == ECampTeam::Human
                                          ? Quarn::Units::UnitInfoHelper::GetPlayableUnitProfiles()
                                          : InGameManager::GetStageEnemyUnits(1);
    ASSERT_FALSE(kinds.empty());
    EUnit kind = kinds.front();
    auto count = [&] {
        size_t n = 0;
        for (Quarn::Units::UnitBase* unit : PoolManager::Instance().SpawnedUnits())
            n += unit->Unit() == kind && unit->Team() == team ? 1 : 0;
        return n;
    };
    size_t before = count();
    GetParam().ask(Now(), kind);
    EXPECT_EQ(count(), before + 1);
    EXPECT_EQ(late, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitsAsked,
    ::testing::Values(UnitCase{"Purchase", ECampTeam::Human,
                               [](const Scene& s, EUnit kind) {
                                   s.panel.OnCreateUnit.Invoke(ECampTeam::Human, ECampTeam::Zombie,
                                                               kind, EClass::Normal);
                               }},
                      UnitCase{"Wave", ECampTeam::Zombie,
                               [](const Scene& s, EUnit kind) {
                                   s.stage.AgentController()->OnCreateUnit.Invoke(
                                       ECampTeam::Zombie, ECampTeam::Human, kind, EClass::Normal);
                               }},
                      UnitCase{"PlayerCamp", ECampTeam::Human,
                               [](const Scene& s, EUnit kind) {
                                   s.human.UnitSpawn(&s.zombie, kind, EClass::Normal);
                               }},
                      UnitCase{"EnemyCamp", ECampTeam::Zombie,
                               [](const Scene& s, EUnit kind) {
                                   s.zombie.UnitSpawn(&s.human, kind, EClass::Normal);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The rest of the stage's events and what answers them.

struct ReactionCase {
    const char* name;
    std::function<void(const Scene&)> raise;
    std::function<void(const Scene&)> expect;
};

void PrintTo(const ReactionCase& c, std::ostream* os) {
    *os << c.name;
}

class Reactions : public StageWiringTest, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(Reactions, FollowTheirEvent) {
    Wire();
    Scene scene = Now();
    GetParam().raise(scene);
    GetParam().expect(scene);
    EXPECT_EQ(late, 0);
}

Quarn::Data::SaveData_User& SaveFile() {
    return *Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
}

bool Shown(Quarn::Util::BehaviourBase* part) {
    return part != nullptr && part->GetGameObject()->ActiveSelf();
}

// Both camps' copies, though no camp raises it.
void ExpectTheWarningShown(const Scene& s) {
    EXPECT_TRUE(Shown(s.view.Warning()));
}

// A drop counts for the run at once, and the counter shows the run's total
// when the flying icon arrives.
void ExpectTheDropCounted(const Scene& s, ECurrency currency, int amount) {
    bool coin = currency == ECurrency::Coin;
    int total = coin ? s.stage.GetCoin() : s.stage.GetDiamond();
    EXPECT_EQ(total, (coin ? s.coins : s.diamonds) + amount);
    Engine::Text* counter = coin ? s.view.TopPanel()->CoinText() : s.view.TopPanel()->DiamondText();
    EXPECT_TRUE(s.stepUntil([&] { return counter->text == std::to_string(total); }, 60 * 5))
        << counter->text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reactions,
    ::testing::Values(
        ReactionCase{"WarningFromThePlayerCamp",
                     [](const Scene& s) { s.human.OnWarningPanel.Invoke(); },
                     ExpectTheWarningShown},
        ReactionCase{"WarningFromTheEnemyCamp",
                     [](const Scene& s) { s.zombie.OnWarningPanel.Invoke(); },
                     ExpectTheWarningShown},
        ReactionCase{"CoinFromTheBoss",
                     [](const Scene& s) { s.zombie.HitDropCoin(ECurrency::Coin, 9); },
                     [](const Scene& s) { ExpectTheDropCounted(s, ECurrency::Coin, 9); }},
        ReactionCase{"DiamondFromTheBoss",
                     [](const Scene& s) { s.zombie.HitDropCoin(ECurrency::Diamond, 2); },
                     [](const Scene& s) { ExpectTheDropCounted(s, ECurrency::Diamond, 2); }},
        ReactionCase{"Result",
                     [](const Scene& s) {
                         s.stage.OnShowResult.Invoke({EResult::Defeat, 1, 30, 0, false});
                     },
                     [](const Scene& s) {
                         ASSERT_TRUE(s.view.ResultView()->IsShown());
                         EXPECT_EQ(s.view.ResultView()->CoinText()->text, "30");
                     }},
        // The units on the field stop and the HUD ends.
        ReactionCase{"StageEnd",
                     [](const Scene& s) {
                         ASSERT_NE(
                             s.human.UnitSpawn(
                                 &s.zombie,
                                 Quarn::Units::UnitInfoHelper::GetPlayableUnitProfiles().front(),
                                 EClass::Normal),
                             nullptr);
                         s.stage.OnEndStage.Invoke();
                     },
                     [](const Scene& s) {
                         auto units = PoolManager::Instance().SpawnedUnits();
                         ASSERT_FALSE(units.empty());
                         for (Quarn::Units::UnitBase* unit : units)
                             EXPECT_EQ(unit->State(), Quarn::FSM::EState::Pause);
                         EXPECT_FALSE(s.panel.IsProducing());
                         EXPECT_FALSE(Shown(s.view.TopPanel()));
                         EXPECT_EQ(s.view.Panel(EPanel::Middle)->Alpha(), 0.0f);
                         EXPECT_EQ(s.view.Panel(EPanel::Bottom)->Alpha(), 0.0f);
                     }},
        // The trees are stopped first: the food loop may have started them.
        ReactionCase{"OrchardGrowth",
                     [](const Scene& s) {
                         for (const auto& tree : s.stage.TreeController()->AppleTrees())
                             tree->StopGrow();
                         s.panel.OnAppleGrowEffect.Invoke();
                     },
                     [](const Scene& s) {
                         const auto& trees = s.stage.TreeController()->AppleTrees();
                         ASSERT_FALSE(trees.empty());
                         EXPECT_TRUE(trees.front()->GrowObject()->ActiveSelf());
                     }},
        // The result's plain button leaves: the save holds the coins at once.
        ReactionCase{"ResultButton",
                     [](const Scene& s) {
                         s.stage.AddCoin(ECurrency::Coin, 20);
                         s.view.ShowResultPanel({EResult::Victory, 1, 20, 0, false});
                         s.view.ResultView()->NormalRewardButton()->Press();
                     },
                     [](const Scene& s) {
                         EXPECT_EQ(SaveFile().CurrencyData().Coin(),
                                   s.savedCoins + StageController::RewardCoins(s.coins + 20));
                         EXPECT_EQ(s.view.Panel(EPanel::Top)->Alpha(), 0.0f);
                     }},
        // The skill offer subscribed before the load rides on the level-up
        // hook (nothing levels up in a stage yet).
        ReactionCase{"LevelUp",
                     [](const Scene&) {
                         InGameManager::Instance().LevelProgressData().OnLevelUp().Invoke();
                     },
                     [](const Scene& s) { EXPECT_EQ(s.tacticsOffers, 1); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A won stage, reported by the Zombie camp: the next stage opens in the save,
// then this one is marked cleared, then the final-stage event goes out.

std::string SavedProgress() {
    auto cleared = SaveFile().StageRewardData().GetLastClearedStageLevel();
    return "furthest " + std::to_string(SaveFile().UserData().StageLevel()) + ", cleared " +
           (cleared ? std::to_string(*cleared) : "none");
}

TEST_F(StageWiringTest, AWinOpensTheNextStageThenClearsThisOneThenSaysSo) {
    Wire();
    std::vector<std::string> heard;
    auto furthest = Save().UserData().OnSave().Add(
        [&heard] { heard.push_back("furthest saved: " + SavedProgress()); });
    auto cleared = Save().StageRewardData().OnSave().Add(
        [&heard] { heard.push_back("cleared saved: " + SavedProgress()); });
    auto finalStage = Manager().OnUserFinalStage.Add(
        [&heard] { heard.push_back("final stage: " + SavedProgress()); });
    stage->Camp(ECampTeam::Zombie)->Defeat();
    Save().UserData().OnSave().Remove(furthest);
    Save().StageRewardData().OnSave().Remove(cleared);
    Manager().OnUserFinalStage.Remove(finalStage);
    EXPECT_EQ(heard, (std::vector<std::string>{"furthest saved: furthest 2, cleared none",
                                               "cleared saved: furthest 2, cleared 1",
                                               "final stage: furthest 2, cleared 1"}));
    EXPECT_TRUE(stage->IsFinished());
    EXPECT_FALSE(view->UnitPanel()->IsProducing()) << "the stage's end reached the HUD";
    EXPECT_EQ(late, 0);
}

// ---------------------------------------------------------------------------
// The load's order where it shows: the play-time event before anything is
// made; the stage and its HUD made, and every unit the stage can show
// pooled, by the time the model starts (its first step saves the tutorial
// record); the HUD started after the model.

struct LoadMoment {
    std::string what;
    bool stage = false;
    bool hud = false;
    bool hudStarted = false;
    bool waves = false;
    std::vector<EUnit> unpooled;
};

TEST_F(StageWiringTest, TheLoadFillsThePoolBeforeTheModelStartsAndStartsTheHudLast) {
    Boot();
    std::vector<LoadMoment> moments;
    auto note = [&moments](const char* what) {
        LoadMoment moment{what};
        InGameManager& manager = InGameManager::Instance();
        moment.stage = manager.Stage() != nullptr;
        moment.hud = manager.View() != nullptr;
        moment.hudStarted = moment.hud && manager.View()->IsInitialized();
        moment.waves = moment.stage && manager.Stage()->AgentController() != nullptr;
        std::vector<EUnit> kinds = Quarn::Units::UnitInfoHelper::GetPlayableUnitProfiles();
        for (EUnit enemy : InGameManager::GetStageEnemyUnits(1))
            kinds.push_back(enemy);
        for (EUnit kind : kinds) {
            if (kind != EUnit::None && !PoolManager::Instance().HasPool(kind))
                moment.unpooled.push_back(kind);
        }
        moments.push_back(moment);
    };
    auto tracking = Manager().OnUserPlayTimeTracking.Add([&note] { note("play time"); });
    auto tutorial = Save().TutorialData().OnSave().Add([&note] { note("tutorial saved"); });
    Enter();
    Manager().OnUserPlayTimeTracking.Remove(tracking);
    Save().TutorialData().OnSave().Remove(tutorial);
    ASSERT_GE(moments.size(), 2u);
    EXPECT_EQ(moments[0].what, "play time");
    EXPECT_FALSE(moments[0].stage);
    EXPECT_FALSE(moments[0].hud);
    const LoadMoment& start = moments[1];
    EXPECT_EQ(start.what, "tutorial saved");
    EXPECT_TRUE(start.stage);
    EXPECT_TRUE(start.hud);
    EXPECT_EQ(start.unpooled, std::vector<EUnit>{});
    EXPECT_FALSE(start.waves) << "the model's first steps come before its waves";
    EXPECT_FALSE(start.hudStarted);
    EXPECT_TRUE(Manager().View()->IsInitialized());
}

// ---------------------------------------------------------------------------
// The model's own start, on a stage made here and given stand-ins for its
// tutorial and upgrade records: what has happened when it marks the tutorial
// and when it reads the era for the research building, and what its camps
// copied of the handlers subscribed before and after it.

struct ModelMoment {
    std::string what;
    int stageLevel = 0;
    int furthest = 0;
    float enemyHealth = 0.0f;
    bool camps = false;
    size_t trees = 0;
    bool waves = false;
    bool heroes = false;
    float criticalChance = 0.0f;
};

class RecordingTutorial : public Quarn::Data::ITutorialData {
public:
    explicit RecordingTutorial(std::function<void(const char*)> note) : _note(std::move(note)) {}
    bool IsSuccessTutorial(Quarn::Data::ETutorial) const override { return false; }
    bool IsFirstMergeEffect(int) const override { return false; }
    void SetTutorial(Quarn::Data::ETutorial tutorial, bool value) override {
        if (tutorial == Quarn::Data::ETutorial::FirstPlay && value)
            _note("first play marked");
        else
            _note("another tutorial set");
    }
    void CompleteMergeTutorial(int) override {}

private:
    std::function<void(const char*)> _note;
};

// At the era that opens the research building.
class RecordingUpgrade : public Quarn::Data::IUpgradeable {
public:
    explicit RecordingUpgrade(std::function<void(const char*)> note) : _note(std::move(note)) {}
    int GetUpgradeLevel() const override {
        _note("era read");
        return 2;
    }
    int TotalNodeLevel() const override { return 0; }
    int GetNodeLevel(Vexil::Mendro::EUpgradePanel) const override { return 0; }
    void UpgradeNode(Vexil::Mendro::EUpgradePanel) override {}
    void LevelUp() override {}
    void UnlockNode(int) override {}
    bool IsUnlockedNode(int) override { return false; }

private:
    std::function<void(const char*)> _note;
};

TEST_F(StageWiringTest, TheModelStartsInItsOrderAndItsCampsKeepTheHandlersOfBefore) {
    Boot();
    for (int i = 0; i < 3; ++i)
        Save().UpgradeData().UpgradeNode(Vexil::Mendro::EUpgradePanel::SupplyDepot);
    Quarn::Lobby::PlayableUpgradeHelper::SetPlayableUpgradeData();
    StageRunTests::OwnArtifact(Vexil::Mendro::EBuff::Unit_Critical_Chance, 5.0f);
    auto& enemy = Quarn::Units::UnitInfoHelper::EnemyUpgradeUnitStatus();
    auto& player = Quarn::Units::UnitInfoHelper::PlayableUpgradeUnitStatus();
    float enemyHealth = enemy.UpwardHealth();
    float criticalChance = player.CriticalChance();
    // The player's first unit pooled, as the load would pool it.
    EUnit recruit = Quarn::Units::UnitInfoHelper::GetPlayableUnitProfiles().front();
    auto key = Vexil::Mendro::UnitDataExtension::GetUnitAddressableKey(recruit);
    ASSERT_TRUE(key);
    auto pooled = PoolManager::Instance().GenerateUnit(recruit, *key);
    ASSERT_TRUE(StepUntil([&pooled] { return pooled.IsCompleted(); }, 60 * 10));
    pooled.GetResult();
    // Stage 2's row (its enemies a little stronger) over stage 1's field.
    auto* model = Engine::Assets::Instantiate<StageController>("Stage_01");
    ASSERT_NE(model, nullptr);
    std::vector<ModelMoment> moments;
    auto note = [&moments, model](const char* what) {
        ModelMoment m{what};
        m.stageLevel = model->StageLevel();
        m.furthest = model->UserMaxStageLevel();
        m.enemyHealth = Quarn::Units::UnitInfoHelper::EnemyUpgradeUnitStatus().UpwardHealth();
        m.camps = model->Camp(ECampTeam::Human) != nullptr;
        m.trees = model->TreeController()->AppleTrees().size();
        m.waves = model->AgentController() != nullptr && model->AgentController()->IsRunning();
        m.heroes = m.camps && model->Camp(ECampTeam::Human)->Hero() != nullptr &&
                   model->Camp(ECampTeam::Zombie)->Hero() != nullptr;
        m.criticalChance =
            Quarn::Units::UnitInfoHelper::PlayableUpgradeUnitStatus().CriticalChance();
        moments.push_back(m);
    };
    RecordingTutorial tutorial(note);
    RecordingUpgrade upgrade(note);
    std::vector<std::string> heard;
    model->OnSpawnUnit.Add([&heard](EUnit unit, Engine::Vector2 at) {
        heard.push_back("spawn");
        return PoolManager::Instance().SpawnUnitAI(unit, at);
    });
    model->OnDropCoin.Add([&heard](ECurrency, Engine::Transform*, Engine::Transform*, int amount,
                                   float) { heard.push_back("drop " + std::to_string(amount)); });
    model->OnWarningPanel.Add([&heard] { heard.push_back("warning"); });
    float researchAtTheCallback = -1.0f;
    auto init = model->Init(
        2, 1, Save().UserData().HeroID(), &upgrade, &tutorial,
        [&researchAtTheCallback, model] { researchAtTheCallback = model->CurrentResearch(); });
    ASSERT_TRUE(StepUntil([&init] { return init.IsCompleted(); }, 60 * 10));
    init.GetResult();
    model->OnSpawnUnit.Add([&heard](auto...) -> StandardUnit* {
        heard.push_back("late spawn");
        return nullptr;
    });
    model->OnDropCoin.Add([&heard](auto...) { heard.push_back("late drop"); });
    model->OnWarningPanel.Add([&heard] { heard.push_back("late warning"); });

    ASSERT_EQ(moments.size(), 2u);
    const ModelMoment& marked = moments[0];
    EXPECT_EQ(marked.what, "first play marked");
    EXPECT_EQ(marked.stageLevel, 2) << "the levels are kept first";
    EXPECT_EQ(marked.furthest, 1);
    EXPECT_EQ(marked.enemyHealth, enemyHealth) << "the enemy's bonus comes after";
    EXPECT_FALSE(marked.camps);
    const ModelMoment& era = moments[1];
    EXPECT_EQ(era.what, "era read");
    EXPECT_FLOAT_EQ(era.enemyHealth, enemyHealth + 0.15f) << "stage 2's enemy_hp_buff of 15";
    EXPECT_TRUE(era.camps);
    EXPECT_GT(era.trees, 0u) << "the orchard before the waves";
    EXPECT_TRUE(era.waves);
    EXPECT_TRUE(era.heroes);
    EXPECT_EQ(era.criticalChance, criticalChance) << "the artifacts come last";
    EXPECT_FLOAT_EQ(player.CriticalChance(), criticalChance + 0.05f);

    // The research building's point is counted before the callback hears it.
    float research = model->CurrentResearch();
    model->Research()->OnUpdateResearch.Invoke();
    EXPECT_EQ(researchAtTheCallback, research + 1.0f);

    // The camps hold what was subscribed before the start, and only that.
    BaseCamp* human = model->Camp(ECampTeam::Human);
    BaseCamp* zombie = model->Camp(ECampTeam::Zombie);
    heard.clear();
    ASSERT_NE(human->UnitSpawn(zombie, recruit, EClass::Normal), nullptr);
    zombie->HitDropCoin(ECurrency::Coin, 4);
    human->OnWarningPanel.Invoke();
    zombie->OnWarningPanel.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"spawn", "drop 4", "warning", "warning"}));
    model->Release();
    Step();
}

}  // namespace
