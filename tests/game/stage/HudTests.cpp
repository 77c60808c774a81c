// The stage HUD as a player meets it: buying units, evolving a line by a
// pick, the production loops, the top bar's counters, the food
// advertisement around its tutorial, the research trade and the end of a
// stage.
#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/UnitData.h"
#include "framework/data/rows/UnitEvolutionData.h"
#include "game/data/ETutorial.h"
#include "game/data/UnitUpgradeDataExtension.h"
#include "game/stage/skill/BaseSkillInfo.h"
#include "game/stage/ui/FoodWatchReward.h"
#include "game/stage/ui/InGameSkillPanel.h"
#include "game/stage/ui/InGameTopPanel.h"
#include "game/stage/ui/PivotPanel.h"
#include "game/stage/ui/StageResultView.h"
#include "game/stage/ui/TradeResearch.h"
#include "game/stage/ui/UnitUpgradeView.h"
#include "presentation/util/CurrencyFormater.h"
#include "presentation/util/TimeUtil.h"
#include "tests/game/stage/HudTest.h"

namespace StageTests {
namespace {

using Quarn::Lobby::PlayableUpgradeHelper;
using Quarn::Stage::EPanel;
using Quarn::Stage::UnitUpgradeView;
using Vexil::Mendro::ConfigValues;
using Vexil::Mendro::EUnitType;
using Vexil::Util::DataControl::GetData;

int CreateCost(int id) {
    return GetData<Vexil::Mendro::UnitData>::Find(id)->create_cost;
}

int EvolveCost(int id) {
    return GetData<Vexil::Mendro::UnitEvolutionData>::Find(id)->Upgrade_cost;
}

EUnit UnitOf(int id) {
    return GetData<Vexil::Mendro::UnitData>::Find(id)->EUnit;
}

TEST_F(HudTest, TheMeleeLineBuysItsUnitAndTheRangedLineWaitsForItsUnlock) {
    Open();
    Quarn::Stage::UnitPanel* melee = Line(0);
    ASSERT_EQ(melee->UnitType(), EUnitType::Melee);
    EXPECT_TRUE(melee->GetGameObject()->ActiveSelf());
    EXPECT_EQ(melee->CreateCostText()->text, std::to_string(CreateCost(1001)));
    EXPECT_EQ(Line(1)->GetGameObject()->ActiveSelf(),
              save->UnitData().IsUnlockedUnit(ConfigValues::GetIntValue("DEFAULT_RANGE_ID")));

    food = static_cast<float>(CreateCost(1001)) - 0.5f;
    Tell();
    EXPECT_EQ(melee->CreateButtonImage()->sprite, melee->BasicSprite()) << "rounds to the cost";
    melee->CreateButton()->Press();
    EXPECT_TRUE(created.empty()) << "a click buys nothing below the cost";

    food = static_cast<float>(CreateCost(1001));
    Tell();
    melee->CreateButton()->Press();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].unit, UnitOf(1001));
    EXPECT_EQ(food, 0.0f);
    Step(6);
    EXPECT_EQ(melee->CreateButtonImage()->sprite, melee->LockUpSprite()) << "after the press";
    EXPECT_EQ(Panel()->FoodText()->text, "0");
}

// The research is paid before the choice shows; a locked card answers with
// its toast; the pick evolves the line and the field runs again.
TEST_F(HudTest, EvolvingALinePaysThenPausesUntilAnUnlockedCardIsPicked) {
    save->UnitData().UnitUnlock(1003);
    Open();
    research = static_cast<float>(EvolveCost(1001));
    Tell();
    Quarn::Stage::UnitPanel* melee = Line(0);
    ASSERT_TRUE(melee->UpgradeButton()->GetGameObject()->ActiveSelf());
    melee->UpgradeButton()->Press();
    UnitUpgradeView* choice = view->UpgradeView();
    ASSERT_TRUE(choice->IsShowing());
    EXPECT_EQ(research, 0.0f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    const auto& cards = choice->Panels();
    EXPECT_TRUE(cards[0].OBJ_Parent->ActiveSelf());
    EXPECT_TRUE(cards[1].OBJ_Parent->ActiveSelf());
    EXPECT_FALSE(cards[2].OBJ_Parent->ActiveSelf()) << "two next units";
    EXPECT_EQ(cards[0].TMP_Name->text, "Gardener");
    EXPECT_EQ(cards[0]._tierTMP->text, "II");
    EXPECT_EQ(cards[1].TMP_Name->text, "???");
    EXPECT_TRUE(cards[1]._lockImg->GetGameObject()->ActiveSelf());

    // A popup over the choice gives back only its own pause.
    Quarn::Util::TimeUtil::PauseTime();
    Quarn::Util::TimeUtil::ResumeTime();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);

    cards[1].BTN_Upgrade->Press();
    EXPECT_TRUE(choice->IsShowing()) << "a locked card only toasts";
    cards[0].BTN_Upgrade->Press();
    EXPECT_FALSE(choice->IsShowing());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(PlayableUpgradeHelper::GetUnit(EUnitType::Melee), UnitOf(1003));
    EXPECT_EQ(melee->UnitTier, 2);
    EXPECT_EQ(melee->CreateCost, CreateCost(1003));
    EXPECT_EQ(melee->CreateCostText()->text, std::to_string(CreateCost(1003)));

    melee->UpgradeButton()->Press();
    EXPECT_FALSE(choice->IsShowing()) << "nothing past 1003 is unlocked";
}

// A next id without an evolution row is left out of the choice; the cards
// that remain evolve to the unit they show, and a line with nothing left
// takes no research.
class RowlessEvolutionTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        PresentationTests::LoadRows<Vexil::Mendro::UnitEvolutionData>(R"([
            {"ID": 1001, "unit_Tier": 1, "Upgrade_cost": 3, "nextUnit_Ids": "{1099, 1004}", "Unit_Desc": ""},
            {"ID": 1002, "unit_Tier": 1, "Upgrade_cost": 3, "nextUnit_Ids": "{1003}", "Unit_Desc": ""},
            {"ID": 1004, "unit_Tier": 2, "Upgrade_cost": 5, "nextUnit_Ids": "{}", "Unit_Desc": ""}])");
        Quarn::Data::UnitUpgradeDataExtension::CachingData();
        save->UnitData().UnitUnlock(1004);
        save->UnitData().UnitUnlock(1002);
        save->UnitData().UnitUnlock(1003);
    }
};

TEST_F(RowlessEvolutionTest, APickEvolvesToTheUnitItsCardShows) {
    Open();
    research = 10.0f;
    Tell();
    Line(0)->UpgradeButton()->Press();
    UnitUpgradeView* choice = view->UpgradeView();
    ASSERT_TRUE(choice->IsShowing());
    EXPECT_FALSE(choice->Panels()[1].OBJ_Parent->ActiveSelf()) << "one card: 1099 has no row";
    choice->Panels()[0].BTN_Upgrade->Press();
    EXPECT_EQ(PlayableUpgradeHelper::GetUnit(EUnitType::Melee), UnitOf(1004));
}

TEST_F(RowlessEvolutionTest, ALineWithNoCandidateTakesNoResearch) {
    Open();
    research = 10.0f;
    Tell();
    Quarn::Stage::UnitPanel* ranged = Line(1);
    ASSERT_TRUE(ranged->UpgradeButton()->GetGameObject()->ActiveSelf());
    ranged->UpgradeButton()->Press();
    EXPECT_FALSE(view->UpgradeView()->IsShowing());
    EXPECT_EQ(research, 10.0f);
}

// The loops run on game time: nothing grows while the game is paused.
TEST_F(HudTest, TheProductionLoopsStopWhileTheGameIsPaused) {
    Open();
    Step(2);
    float fill = Panel()->FoodFill()->fillAmount;
    float researchFill = Panel()->ResearchFill()->fillAmount;
    EXPECT_GT(fill, 0.0f);
    int owner = 0;
    Quarn::Util::TimeUtil::PauseTime(&owner);
    Step(1);
    fill = Panel()->FoodFill()->fillAmount;
    researchFill = Panel()->ResearchFill()->fillAmount;
    Step(8);
    EXPECT_EQ(Panel()->FoodFill()->fillAmount, fill);
    EXPECT_EQ(Panel()->ResearchFill()->fillAmount, researchFill);
    Quarn::Util::TimeUtil::ResumeTime(&owner);
    Step(2);
    EXPECT_GT(Panel()->FoodFill()->fillAmount, fill);
}

// Two diamond drops half a second apart: the counter stays one second
// after the second.
TEST_F(HudTest, TheDiamondCounterHidesOneSecondAfterTheLastDrop) {
    UseFrameRate(10);
    Open();
    auto* diamonds = view->RTF_Diamond()->GetGameObject();
    EXPECT_FALSE(diamonds->ActiveSelf());
    view->DiamondDropEffect(5);
    Step(5);
    view->DiamondDropEffect(10);
    Step(9);
    EXPECT_TRUE(diamonds->ActiveSelf());
    Step(2);
    EXPECT_FALSE(diamonds->ActiveSelf());
}

// The food-ad panel grants the food and the research its labels show, once
// (before its tutorial it pays through the tutorial's copy: see the stage
// tutorial tests).
TEST_F(HudTest, TheFoodRewardAfterItsTutorialWaitsForTheAdvertisement) {
    save->UnitData().UnitUnlock(1003);
    save->TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstAdWatch, true);
    StartAds();
    Open();
    Quarn::Stage::FoodWatchReward* reward = view->FoodReward();
    ASSERT_TRUE(reward->WatchButton()->GetGameObject()->ActiveSelf());
    float foodBefore = food;
    reward->WatchButton()->Press();
    EXPECT_EQ(food, foodBefore) << "nothing before the advertisement closes";
    ASSERT_TRUE(StepUntil([&] { return food > foodBefore; }, 60));
    EXPECT_EQ(research, static_cast<float>(reward->ResearchAmount()));
    EXPECT_FALSE(reward->GetGameObject()->ActiveSelf());
}

TEST_F(HudTest, TheFoodRewardStaysHiddenBeforeItsUnitIsUnlocked) {
    Open();
    EXPECT_FALSE(view->FoodReward()->GetGameObject()->ActiveSelf());
}

// One research point for food; closed below one point. A handler added to
// the HUD after its start does not hear the trade.
TEST_F(HudTest, TheTradeTurnsOneResearchIntoFoodForTheHandlersOfTheStart) {
    Open();
    Quarn::Stage::TradeResearch* trade = view->ResearchTrade();
    Tell();
    EXPECT_FALSE(trade->TradeButton()->interactable);
    int late = 0;
    view->OnAddFood.Add([&late](int) { ++late; });
    research = 2.0f;
    Tell();
    ASSERT_TRUE(trade->TradeButton()->interactable);
    trade->TradeButton()->Press();
    EXPECT_EQ(research, 1.0f);
    EXPECT_EQ(food, static_cast<float>(ConfigValues::GetIntValue("BEAKER_TO_APPLE")));
    EXPECT_EQ(late, 0);
}

// A template without its trade and its Full panel (which holds the result
// and the evolution choice): one line names them and the rest works.
TEST_F(HudTest, AHudTemplateMissingAPartSaysSoOnceAndRunsWithoutIt) {
    Quarn::Lobby::PlayableUpgradeHelper::Initialize();
    view = Engine::Assets::Instantiate<InGameMainView>("InGameMainCanvas");
    ASSERT_NE(view, nullptr);
    Engine::Destroy(view->ResearchTrade());
    Engine::Destroy(Engine::World::Find("InGameMainCanvas/Full"));
    Step();
    view->OnCurrentFood.Add([this] { return food; });
    view->OnCreateBattleUnit.Add(
        [this](auto, auto, EUnit unit, auto) { created.push_back({unit}); });
    view->OnConsumeFood.Add([this](int n) { food -= static_cast<float>(n); });
    view->Init(save, "스테이지_교외");
    EXPECT_EQ(LinesWith("InGameMainView: the HUD template has no _stageResultView, "
                        "_unitUpgradeView, _researchTrade, Full; the HUD runs without them"),
              1u);
    food = 100.0f;
    Line(0)->CreateButton()->Press();
    EXPECT_EQ(created.size(), 1u);
}

TEST_F(HudTest, TheStageEndStopsProductionAndFadesTheHud) {
    Open();
    ASSERT_TRUE(Panel()->IsProducing());
    view->EndStage();
    EXPECT_FALSE(Panel()->IsProducing());
    EXPECT_FALSE(view->TopPanel()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->Panel(EPanel::Middle)->Alpha(), 0.0f);
    EXPECT_EQ(view->Panel(EPanel::Bottom)->Alpha(), 0.0f);
    view->EndStage();
    EXPECT_EQ(view->Panel(EPanel::Bottom)->Alpha(), 0.0f);
}

}  // namespace
}  // namespace StageTests

namespace StageTests {
namespace {

struct ResultCase {
    const char* name;
    Quarn::Stage::EResult result;
    int coins;
    int diamonds;
    bool rewardButton;
};

class ResultViewTest : public HudTest, public ::testing::WithParamInterface<ResultCase> {};

// The panel of the result, its coins and doubled coins, the diamonds only
// when there are some, the doubled reward only when offered.
TEST_P(ResultViewTest, ShowsWhatTheResultHolds) {
    const ResultCase& c = GetParam();
    Open();
    view->EndStage();
    view->ShowResultPanel({c.result, 1, c.coins, c.diamonds, c.rewardButton});
    Quarn::Stage::StageResultView* result = view->ResultView();
    ASSERT_TRUE(result->IsShown());
    bool victory = c.result == Quarn::Stage::EResult::Victory;
    EXPECT_EQ(result->ResultPanel(Quarn::Stage::EResult::Victory)->ActiveSelf(), victory);
    EXPECT_EQ(result->ResultPanel(Quarn::Stage::EResult::Defeat)->ActiveSelf(), !victory);
    EXPECT_EQ(result->ResultAnimator()->GetBool(Quarn::Stage::StageResultView::ANIM_WINNER),
              victory);
    EXPECT_EQ(result->DiamondPanel()->ActiveSelf(), c.diamonds > 0);
    EXPECT_EQ(result->RVRewardButton()->GetGameObject()->ActiveSelf(), c.rewardButton);
    EXPECT_TRUE(result->NormalRewardButton()->interactable);
    EXPECT_EQ(result->CoinText()->text, Quarn::Util::CurrencyFormater::FormatNumber(c.coins));
    EXPECT_EQ(result->RewardCoinText()->text,
              Quarn::Util::CurrencyFormater::FormatNumber(2.0 * c.coins));
    result->NormalRewardButton()->Press();
    result->NormalRewardButton()->Press();
    EXPECT_EQ(lobby, std::vector<bool>{false}) << "one leave, without the doubled reward";
}

INSTANTIATE_TEST_SUITE_P(
    Results, ResultViewTest,
    ::testing::Values(
        ResultCase{"VictoryWithDiamonds", Quarn::Stage::EResult::Victory, 1234, 25, true},
        ResultCase{"VictoryWithoutTheAdvertisement", Quarn::Stage::EResult::Victory, 80, 0, false},
        ResultCase{"DefeatWithoutDiamonds", Quarn::Stage::EResult::Defeat, 310, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A passive card works when shown; an active one on a tap, then not again
// until its cool-down has passed; a type that is neither logs and hides.
TEST_F(HudTest, SkillCardsWorkByTheirType) {
    Open();
    auto make = [](const char* type, float coolTime) {
        auto info = std::make_shared<Quarn::Stage::BaseSkillInfo>();
        info->Init(type, "Card", nullptr, "", "", "", false, 1.0f, 0.0f, coolTime);
        return info;
    };
    int passive = 0;
    view->AddSkill(make("passive", 0.0f), nullptr, [&passive] { ++passive; });
    EXPECT_EQ(passive, 1);

    int active = 0;
    Quarn::Stage::SkillCard* card =
        view->SkillPanel()->AddSkillCard(make("ACTIVE", 1.0f), nullptr, [&active] { ++active; });
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(active, 0);
    card->CardButton()->Press();
    card->CardButton()->Press();
    EXPECT_EQ(active, 1) << "cooling down";
    Step(31);
    card->CardButton()->Press();
    EXPECT_EQ(active, 2);

    Quarn::Stage::SkillCard* wrong =
        view->SkillPanel()->AddSkillCard(make("Toggle", 0.0f), nullptr, [] {});
    ASSERT_NE(wrong, nullptr);
    EXPECT_FALSE(wrong->GetGameObject()->ActiveSelf());
    EXPECT_EQ(LinesWith("의 스킬타입 설정값 오류: Toggle"), 1u);
}

}  // namespace
}  // namespace StageTests
