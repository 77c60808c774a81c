/*
 * Runs coroutines and application hooks on a component that logs each stage it reaches. Routine
 * tests start one, step frames and compare the log, covering waits, time scale, stopping and
 * disabling. Event tests queue platform events, which reach the component on the next step. Frame
 * length and the mapping from locale to language are checked as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/task/Routine.h"
#include "support/EngineTest.h"

namespace {

using ZembrantTest::EngineTest;

class Stepper : public Engine::Component {
public:
    std::vector<std::string> log;
    // A routine with two kinds of wait: yielding null resumes on the next frame, while
    // WaitForSeconds counts scaled game time. Each log entry marks the code reached after a wait.
    Engine::Routine Count() {
        log.push_back("start");
        co_yield nullptr;
        log.push_back("frame");
        co_yield Engine::WaitForSeconds{0.1f};
        log.push_back("waited");
    }
    void OnApplicationPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { log.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { log.push_back("quit"); }
};

class RoutineTest : public EngineTest {};

TEST_F(RoutineTest, ARoutineRunsToItsFirstYieldAtStartThenOncePerFrame) {
    auto* s = Engine::GameObject::Create("s")->AddComponent<Stepper>();
    auto handle = s->StartCoroutine(s->Count());
    EXPECT_EQ(s->log, (std::vector<std::string>{"start"}));
    Step();
    EXPECT_EQ(s->log.back(), "frame");
    // The wait began in the step that logged "frame". Five more frames at 60 a second come to
    // about 0.083 s, just short of 0.1 s.
    Step(5);
    EXPECT_EQ(s->log.back(), "frame");  // 0.1 s is six frames
    Step();
    EXPECT_EQ(s->log.back(), "waited");
    EXPECT_FALSE(Engine::RoutineRunner::IsRunning(handle));
}

TEST_F(RoutineTest, ScaledRoutineWaitsStandStillWhilePaused) {
    auto* s = Engine::GameObject::Create("s")->AddComponent<Stepper>();
    s->StartCoroutine(s->Count());
    Step();
    Engine::Time::SetTimeScale(0.0f);
    // Thirty frames would be 0.5 s of unscaled time, five times the wait, so only a standstill of
    // scaled time keeps "frame" last.
    Step(30);
    EXPECT_EQ(s->log.back(), "frame");
    Engine::Time::SetTimeScale(1.0f);
    // One frame more than the six needed leaves room for rounding.
    Step(7);
    EXPECT_EQ(s->log.back(), "waited");
}

TEST_F(RoutineTest, DisablingTheHostStopsItsRoutines) {
    auto* go = Engine::GameObject::Create("s");
    auto* s = go->AddComponent<Stepper>();
    auto handle = s->StartCoroutine(s->Count());
    // Deactivating the object ends the routine for good rather than suspending it. Activating it
    // again resumes nothing, so the log still holds only "start" after ten frames.
    go->SetActive(false);
    EXPECT_FALSE(Engine::RoutineRunner::IsRunning(handle));
    go->SetActive(true);
    Step(10);
    EXPECT_EQ(s->log, (std::vector<std::string>{"start"}));
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine) {
    auto* s = Engine::GameObject::Create("s")->AddComponent<Stepper>();
    // Both routines come from the same function on the same component, so only the handle tells
    // them apart. Each logs "start" at once, and after the stop only one reaches "frame".
    auto first = s->StartCoroutine(s->Count());
    auto second = s->StartCoroutine(s->Count());
    s->StopCoroutine(first);
    Step();
    EXPECT_FALSE(Engine::RoutineRunner::IsRunning(first));
    EXPECT_TRUE(Engine::RoutineRunner::IsRunning(second));
    EXPECT_EQ(s->log, (std::vector<std::string>{"start", "start", "frame"}));
}

class ApplicationEventsTest : public EngineTest {};

TEST_F(ApplicationEventsTest, PlatformEventsReachComponentsAsPauseFocusAndQuit) {
    auto* s = Engine::GameObject::Create("s")->AddComponent<Stepper>();
    auto& backend = Engine::Runtime::GetBackend();
    // Queued events wait for the next Step, which delivers them in the order they were queued.
    backend.QueueEvent({Engine::PlatformEvent::Type::Pause});
    backend.QueueEvent({Engine::PlatformEvent::Type::FocusLost});
    Step();
    backend.QueueEvent({Engine::PlatformEvent::Type::FocusGained});
    backend.QueueEvent({Engine::PlatformEvent::Type::Resume});
    backend.QueueEvent({Engine::PlatformEvent::Type::Quit});
    Step();
    // The quit event only raises the request; the log has no "quit" until DeliverQuit runs the
    // hook.
    EXPECT_EQ(s->log, (std::vector<std::string>{"pause", "blur", "focus", "resume"}));
    EXPECT_TRUE(Engine::Application::QuitRequested());
    std::vector<std::string>* log = &s->log;
    Engine::Runtime::DeliverQuit();
    EXPECT_EQ(log->back(), "quit");
}

TEST_F(ApplicationEventsTest, FrameLengthFollowsTheTargetFrameRate) {
    Engine::Application::SetTargetFrameRate(30);
    Step();
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 1.0f / 30.0f);
    Engine::Time::SetTimeScale(0.5f);
    Step();
    // The scale applies to DeltaTime: half of a thirtieth of a second.
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.5f / 30.0f);
}

TEST(SystemLanguageTest, LocalesMapOntoTheLanguageList) {
    struct Case {
        const char* locale;
        Engine::SystemLanguage expected;
    };
    // For Chinese, the region or script decides: TW and Hant give traditional, CN simplified, and
    // a bare "zh" the general entry. Both "-" and "_" separate the parts, and an unlisted language
    // gives Unknown.
    const Case cases[] = {
        {"en", Engine::SystemLanguage::English},
        {"en-US", Engine::SystemLanguage::English},
        {"zh-TW", Engine::SystemLanguage::ChineseTraditional},
        {"zh_Hant_HK", Engine::SystemLanguage::ChineseTraditional},
        {"zh-CN", Engine::SystemLanguage::ChineseSimplified},
        {"zh", Engine::SystemLanguage::Chinese},
        {"ko-KR", Engine::SystemLanguage::Korean},
        {"xx", Engine::SystemLanguage::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::SystemLanguageFromLocale(c.locale), c.expected) << c.locale;
    }
}

}  // namespace
