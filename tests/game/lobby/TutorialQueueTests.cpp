// The tutorial queue: one step runs at a time, in registration order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include "engine/assets/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/lobby/TutorialManager.h"
#include "game/lobby/TutorialSteps.h"
#include "tests/game/lobby/LobbyTest.h"

namespace {

using Quarn::Lobby::TutorialManager;

class RecordingStep : public Quarn::Lobby::ITutorialStep {
public:
    RecordingStep(std::string name, std::vector<std::string>& log)
        : _name(std::move(name)), _log(log) {}
    void Initialize() override { TutorialManager::RegisterStep(this); }
    void StartStep() override { _log.push_back(_name); }
    void EndStep() override { TutorialManager::EndStep(this); }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

class TutorialQueue : public ::testing::Test {
protected:
    void SetUp() override { Engine::StaticReset::ResetAll(); }
    void TearDown() override { Engine::StaticReset::ResetAll(); }
    std::vector<std::string> started;
};

TEST_F(TutorialQueue, StepsStartOneAfterAnotherInRegistrationOrder) {
    RecordingStep a("A", started), b("B", started), c("C", started);
    EXPECT_FALSE(TutorialManager::IsTutorial());
    a.Initialize();
    b.Initialize();
    EXPECT_EQ(started, (std::vector<std::string>{"A"}));
    EXPECT_EQ(TutorialManager::FirstStep(), &a);
    // A second registration of a queued step changes nothing.
    EXPECT_FALSE(TutorialManager::RegisterStep(&b));
    a.EndStep();
    EXPECT_EQ(TutorialManager::FirstStep(), &b);
    c.Initialize();
    // The flag holds while any step is queued, not only until the first end.
    EXPECT_TRUE(TutorialManager::IsTutorial());
    b.EndStep();
    c.EndStep();
    EXPECT_EQ(started, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(TutorialManager::IsTutorial());
    EXPECT_EQ(TutorialManager::FirstStep(), nullptr);
}

TEST_F(TutorialQueue, AWaitingStepThatLeavesDoesNotRestartTheRunningOne) {
    RecordingStep a("A", started), b("B", started), c("C", started);
    a.Initialize();
    b.Initialize();
    c.Initialize();
    b.EndStep();
    EXPECT_EQ(started, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(TutorialManager::IsTutorial());
    a.EndStep();
    EXPECT_EQ(started, (std::vector<std::string>{"A", "C"}));
    // Ending a step that is not queued at all does nothing either.
    b.EndStep();
    EXPECT_EQ(started, (std::vector<std::string>{"A", "C"}));
}

TEST_F(TutorialQueue, AStepThatEndsAsItStartsHandsOnAtOnce) {
    struct Immediate : Quarn::Lobby::ITutorialStep {
        int starts = 0;
        void Initialize() override { TutorialManager::RegisterStep(this); }
        void StartStep() override {
            ++starts;
            EndStep();
        }
        void EndStep() override { TutorialManager::EndStep(this); }
    } quick;
    RecordingStep a("A", started), b("B", started);
    a.Initialize();
    quick.Initialize();
    b.Initialize();
    a.EndStep();
    EXPECT_EQ(quick.starts, 1);
    EXPECT_EQ(started, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(TutorialManager::FirstStep(), &b);
}

}  // namespace

namespace TutorialOverlayTests {
using Quarn::Lobby::TutorialManager;

class TutorialStepTest : public LobbyTests::LobbyTest {};

// Without its resources a step says so once and is not left waiting on a
// highlight nobody can press: with no button of its own it moves on at once,
// handing on to its next step.
TEST_F(TutorialStepTest, AMissingOverlayIsSaidOnceAndTheChainStillEnds) {
    Engine::Resources::SetRoots({});
    auto* step =
        Engine::GameObject::Create("Step", true)->AddComponent<Quarn::Lobby::StageTapTutorial>();
    auto* next =
        Engine::GameObject::Create("Next", true)->AddComponent<Quarn::Lobby::StageTapTutorial>();
    step->SetNextTutorial(next);
    int raised = 0;
    step->StepEvent.Add([&] { ++raised; });
    step->Initialize();
    Step(3);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(TutorialManager::IsTutorial());
    auto errors = Log().Texts(Engine::LogLevel::Error);
    EXPECT_EQ(
        std::count(errors.begin(), errors.end(), "Tutorial resource \"ButtonTutorial\" is missing"),
        1);
}

}  // namespace TutorialOverlayTests
