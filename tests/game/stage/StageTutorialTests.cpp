// The HUD's tutorial steps over the stand-in stage: the food-advertisement
// step after the fade, its copy pressing the real button and queueing the
// first evolution; a HUD released under a running or waiting step; a
// missing overlay; and the plainer unit button's tween press.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/UnitData.h"
#include "game/data/ETutorial.h"
#include "game/lobby/TutorialManager.h"
#include "game/lobby/TutorialOverlay.h"
#include "game/lobby/UpgradeEffects.h"
#include "game/stage/tutorial/StageTutorialSteps.h"
#include "game/stage/ui/FoodWatchReward.h"
#include "game/stage/ui/UnitPanelBase.h"
#include "presentation/overlays/SimpleLoadingManager.h"
#include "tests/game/stage/HudTest.h"
#include "tests/game/stage/StageTest.h"

namespace StageTests {
namespace {

using Quarn::Data::ETutorial;
using Quarn::Lobby::TutorialManager;
using Quarn::Tutorial::FirstADWatchTutorial;
using Quarn::Tutorial::FirstUnitSpawnTutorial;
using Quarn::Tutorial::FirstUnitUpgradeTutorial;
using Vexil::Util::DataControl::GetData;

class StageTutorialTest : public HudTest {
protected:
    void TearDown() override {
        Quarn::SimpleLoading::SimpleLoadingManager::IsDone = true;
        HudTest::TearDown();
    }

    // A save that has seen the first purchase but not the food advertisement.
    void OpenBeforeTheAdvertisement() {
        save->UnitData().UnitUnlock(1003);
        save->TutorialData().SetTutorial(ETutorial::FirstUnitSpawn, true);
        Open();
    }

    FirstADWatchTutorial* AdStep() const { return view->FoodReward()->Tutorial(); }
    static Quarn::Lobby::ButtonClickTutorial* Overlay() {
        return TutorialManager::GetButtonClickTutorial();
    }
    bool Flag(ETutorial flag) const { return save->TutorialData().IsSuccessTutorial(flag); }
};

// After the fade the copy of the watch button is up and the stage stands
// still; the copy's press is the real button's (the reward, without an
// advertisement before this tutorial), resumes the stage, saves the flag and
// queues the first evolution, which waits for a research point.
TEST_F(StageTutorialTest, TheAdvertisementCopyPaysResumesAndQueuesTheFirstEvolution) {
    Quarn::SimpleLoading::SimpleLoadingManager::IsDone = false;
    OpenBeforeTheAdvertisement();
    ASSERT_EQ(TutorialManager::FirstStep(), AdStep());
    Step(3);
    EXPECT_FALSE(Overlay()->IsShown()) << "not under the loading cover";
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    Quarn::SimpleLoading::SimpleLoadingManager::IsDone = true;
    Step();
    ASSERT_TRUE(Overlay()->IsShown());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(view->FoodReward()->WatchButton()->GetGameObject()->ActiveSelf())
        << "reached only through the copy";
    EXPECT_TRUE(Overlay()->GetTransform()->IsChildOf(view->GetTransform()));

    float foodBefore = food;
    Overlay()->CopyButton()->Press();
    EXPECT_EQ(food - foodBefore, static_cast<float>(view->FoodReward()->FoodAmount()));
    EXPECT_EQ(research, static_cast<float>(view->FoodReward()->ResearchAmount()));
    EXPECT_FALSE(Overlay()->IsShown());
    EXPECT_EQ(Overlay()->GetTransform()->Parent(), TutorialManager::Root());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Flag(ETutorial::FirstAdWatch));
    FirstUnitUpgradeTutorial* next = AdStep()->NextTutorial();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(TutorialManager::FirstStep(), next);
    EXPECT_TRUE(next->IsWaiting()) << "the stage's own research is still 0";
}

// The first purchase is queued first, the advertisement behind it; neither
// saves its flag when the HUD goes, the pause and the overlay are given
// back, and the queue is empty for the lobby.
TEST_F(StageTutorialTest, AReleasedHudLeavesTheQueueWithoutSavingAFlag) {
    save->UnitData().UnitUnlock(1003);
    Open();
    auto* spawn = Panel()->GetComponent<FirstUnitSpawnTutorial>();
    ASSERT_NE(spawn, nullptr);
    ASSERT_EQ(TutorialManager::Steps().size(), 2u);
    EXPECT_EQ(TutorialManager::FirstStep(), spawn);
    EXPECT_TRUE(spawn->IsWaiting()) << "for food the stand-in stage never reports";
    view->Release();
    EXPECT_FALSE(TutorialManager::IsTutorial());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    Step();
    EXPECT_FALSE(Flag(ETutorial::FirstUnitSpawn));
    EXPECT_FALSE(Flag(ETutorial::FirstAdWatch));
}

TEST_F(StageTutorialTest, AReleasedHudUnderAHighlightGivesBackThePauseAndTheOverlay) {
    OpenBeforeTheAdvertisement();
    Step();
    ASSERT_TRUE(Overlay()->IsShown());
    ASSERT_EQ(Engine::Time::TimeScale(), 0.0f);
    Quarn::Lobby::ButtonClickTutorial* overlay = Overlay();
    view->Release();
    Step();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(TutorialManager::IsTutorial());
    EXPECT_FALSE(Flag(ETutorial::FirstAdWatch));
    ASSERT_EQ(Overlay(), overlay) << "kept under the tutorial root, not destroyed with the HUD";
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_EQ(overlay->GetTransform()->Parent(), TutorialManager::Root());
}

// The stage's end (a camp fallen, the menu's exit) stops production: the
// steps leave then, before the result is up.
TEST_F(StageTutorialTest, TheStagesEndTakesTheStepsOutUnsaved) {
    OpenBeforeTheAdvertisement();
    Step();
    ASSERT_TRUE(Overlay()->IsShown());
    view->EndStage();
    EXPECT_FALSE(Overlay()->IsShown());
    EXPECT_FALSE(TutorialManager::IsTutorial());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Flag(ETutorial::FirstAdWatch));
}

// A HUD that is simply destroyed (a scene change) still takes its steps
// out of the queue.
TEST_F(StageTutorialTest, ADestroyedHudTakesItsStepsOutOfTheQueue) {
    OpenBeforeTheAdvertisement();
    Step();
    ASSERT_EQ(Engine::Time::TimeScale(), 0.0f);
    Engine::Destroy(view->GetGameObject());
    Step();
    EXPECT_FALSE(TutorialManager::IsTutorial());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    // The overlay went with the HUD; the next highlight gets a new one.
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(Overlay()->IsShown());
    EXPECT_EQ(Overlay()->GetTransform()->Parent(), TutorialManager::Root());
}

// Without the overlay the step says so once and the panel's own button,
// shown again, pays and ends the step with its flag; the stage runs on.
TEST_F(StageTutorialTest, WithoutTheOverlayTheWatchButtonItselfEndsTheStep) {
    Engine::Resources::SetRoots({});
    OpenBeforeTheAdvertisement();
    Step();
    Engine::Button* watch = view->FoodReward()->WatchButton();
    ASSERT_TRUE(watch->GetGameObject()->ActiveInHierarchy());
    float foodBefore = food;
    watch->Press();
    EXPECT_GT(food, foodBefore);
    EXPECT_TRUE(Flag(ETutorial::FirstAdWatch));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    auto errors = Log().Texts(Engine::LogLevel::Error);
    EXPECT_EQ(
        std::count(errors.begin(), errors.end(), "Tutorial resource \"ButtonTutorial\" is missing"),
        1);
    EXPECT_EQ(TutorialManager::FirstStep(), AdStep()->NextTutorial());
}

TEST_F(StageTutorialTest, NoStepIsQueuedOnceItsFlagIsSaved) {
    save->UnitData().UnitUnlock(1003);
    save->TutorialData().SetTutorial(ETutorial::FirstUnitSpawn, true);
    save->TutorialData().SetTutorial(ETutorial::FirstAdWatch, true);
    Open();
    Step(3);
    EXPECT_FALSE(TutorialManager::IsTutorial());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// The upgrade-panel step, which nothing in a stage registers, highlights
// without a dim as it is registered; its press ends it.
TEST_F(StageTutorialTest, TheUpgradePanelStepHighlightsUndimmedAtItsRegistration) {
    save->TutorialData().SetTutorial(ETutorial::FirstUnitSpawn, true);
    Open();
    auto* step = view->GetComponentInChildren<Quarn::Tutorial::UpgradePanelOpenTutorial>(true);
    ASSERT_NE(step, nullptr);
    step->Initialize();
    ASSERT_TRUE(Overlay()->IsShown());
    EXPECT_EQ(Overlay()->Dim()->color.a, 0.0f);
    EXPECT_EQ(TutorialManager::FirstStep(), step);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "it pauses nothing";
    Overlay()->CopyButton()->Press();
    EXPECT_FALSE(Overlay()->IsShown());
    EXPECT_FALSE(TutorialManager::IsTutorial());
}

// The first purchase's wait is for the default melee unit's own cost.
TEST_F(StageTutorialTest, TheFirstPurchaseWaitsForTheDefaultMeleeUnitsCost) {
    EXPECT_EQ(FirstUnitSpawnTutorial::CreateCost(),
              GetData<Vexil::Mendro::UnitData>::Find(
                  Vexil::Mendro::ConfigValues::GetIntValue("DEFAULT_MELEE_ID"))
                  ->create_cost);
}

// ---- the plainer unit button ----------------------------------------------------

class UnitPanelBaseTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        Engine::GameObject* made = FromJson(R"({"name": "Line", "layer": 5,
          "components": [{"type": "UnitPanelBase", "fields": {
             "_unitCreateButton": "Create", "_createCostTMP": "Create/Cost",
             "_buttonTweenEffect": "Create"}}],
          "children": [{"name": "Create", "layer": 5, "rectTransform": {"sizeDelta": [200, 100]},
            "components": [{"type": "Image"}, {"type": "Button"},
              {"type": "ButtonTweenEffect", "fields": {"_btn": "Create", "_duration": 0.2}}],
            "children": [{"name": "Cost", "layer": 5, "components": [{"type": "Text"}]}]}]})");
        line = made->GetComponent<Quarn::Stage::UnitPanelBase>();
        ASSERT_NE(line, nullptr);
        line->OnGetCurrentResource.Add([this] { return food; });
        line->CreateCost = 10;
        line->Init({up, down}, locked);
        Step();  // the tween effect starts and hooks its press
    }

    Engine::Image* Face() const { return line->CreateButtonImage(); }

    Quarn::Stage::UnitPanelBase* line = nullptr;
    float food = 0.0f;
    std::shared_ptr<Engine::Sprite> up = std::make_shared<Engine::Sprite>();
    std::shared_ptr<Engine::Sprite> down = std::make_shared<Engine::Sprite>();
    std::shared_ptr<Engine::Sprite> locked = std::make_shared<Engine::Sprite>();
};

// While affordable a press greys the face and shows it down for the tween's
// length, then the tween's end brings it back up and white.
TEST_F(UnitPanelBaseTest, AnAffordablePressShowsTheDownFaceForTheTweensLength) {
    EXPECT_FLOAT_EQ(line->PressWait(), 0.2f);
    food = 10.0f;
    line->CreateButtonInteractable(true, up);
    line->CreateButton()->Press();
    EXPECT_EQ(Face()->sprite, down);
    EXPECT_EQ(Face()->color, Quarn::Stage::UnitPanelBase::BTN_PRESSED_COLOR.ToColor());
    EXPECT_TRUE(line->TweenEffect()->IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return !line->IsPressing(); }, Frames(1.0f)));
    EXPECT_EQ(Face()->sprite, up);
    EXPECT_EQ(Face()->color, Engine::Color(1, 1, 1, 1));
}

TEST_F(UnitPanelBaseTest, ShortOfFoodItShowsTheLockFaceAndAPressChangesNothing) {
    food = 9.0f;
    line->CreateButtonInteractable(false, up);
    EXPECT_EQ(Face()->sprite, locked);
    EXPECT_EQ(line->CreateCostText()->color, Engine::Color(1, 0, 0, 1));
    line->CreateButton()->Press();
    EXPECT_EQ(Face()->sprite, locked);
    EXPECT_FALSE(line->IsPressing());
    line->CreateCostTMP();
    EXPECT_EQ(line->CreateCostText()->text, "10");
}

TEST_F(UnitPanelBaseTest, AnEvolutionRaisesTheTierAndChangesTheFacesWithoutAnEffect) {
    auto up2 = std::make_shared<Engine::Sprite>();
    auto down2 = std::make_shared<Engine::Sprite>();
    line->EvolveUnit(up2, down2);
    EXPECT_EQ(line->UnitTier, 1);
    food = 20.0f;
    line->CreateButton()->Press();
    EXPECT_EQ(Face()->sprite, down2);
    line->Release();
    EXPECT_FALSE(line->IsPressing());
}

}  // namespace
}  // namespace StageTests
