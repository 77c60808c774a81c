/*
 * Drives the time scale and the routine helpers frame by frame and checks what each step leaves
 * behind. Pauses are counted by holder, a slow motion takes over the scale until it ends, and
 * routines live on a host object that is made when first needed. The frames here are a quarter of
 * a second long at full speed, and the step counts below are worked out from that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/util/CoroutineUtil.h"
#include "presentation/util/TimeUtil.h"
#include "tests/presentation/PresentationTest.h"

namespace PresentationTests {
namespace {

using Quarn::Util::CoroutineUtil;
using Quarn::Util::TimeUtil;

class TimeAndRoutinesTest : public PresentationTest {};

TEST_F(TimeAndRoutinesTest, PauseAndResumeSetTheTimeScale) {
    TimeUtil::PauseTime();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    TimeUtil::ResumeTime();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// A popup closed over a choice that paused the game leaves the game paused;
// the choice's own resume starts it again.
TEST_F(TimeAndRoutinesTest, TheGameRunsAgainOnlyWhenEveryHolderHasResumed) {
    // The variable's address serves as the holder's identity and its value is not used. The calls
    // without an argument act for a separate holder.
    int choice = 0;
    TimeUtil::PauseTime(&choice);
    TimeUtil::PauseTime();
    TimeUtil::ResumeTime();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(TimeUtil::IsPausedBy(&choice));
    TimeUtil::ResumeTime(&choice);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    // Resuming a second time, when the holder no longer has a pause, changes nothing.
    TimeUtil::ResumeTime(&choice);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(TimeUtil::IsPausedBy(&choice));
}
// Half speed for one second of game time. The start counts the frame it
// runs in (a quarter second at full speed), then each frame adds an eighth.
TEST_F(TimeAndRoutinesTest, ASlowMotionHoldsThePauseOffAndEndsAtFullSpeed) {
    TimeUtil::SetTimeScaleForDuration(0.5f, 1.0f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    TimeUtil::PauseTime();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    // Six frames bring the count to 0.25 + 6 * 0.125 = 1.0, and the slow motion still runs; the
    // seventh frame ends it.
    Step(6);
    EXPECT_TRUE(TimeUtil::IsSlowMotionRunning());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    Step();
    EXPECT_FALSE(TimeUtil::IsSlowMotionRunning());
    // The pause asked for during the slow motion is not caught up on afterwards: the scale goes to
    // 1, and it takes a new call to stop time.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    TimeUtil::PauseTime();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
}

TEST_F(TimeAndRoutinesTest, ANewSlowMotionReplacesTheRunningOne) {
    TimeUtil::SetTimeScaleForDuration(0.5f, 10.0f);
    Step(2);
    TimeUtil::SetTimeScaleForDuration(0.25f, 0.25f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.25f);
    // Eight frames are at most two seconds of game time, so the ten-second slow motion would still
    // be running here had it not been replaced.
    Step(6);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(TimeUtil::IsSlowMotionRunning());
}

TEST_F(TimeAndRoutinesTest, ADelayedCallWaitsInGameTime) {
    int called = 0;
    CoroutineUtil::DelayCoroutine(0.5f, [&] { ++called; });
    Engine::Time::SetTimeScale(0.0f);
    // Eight frames are two real seconds, four times the delay, but at scale 0 no game time passes.
    Step(8);
    EXPECT_EQ(called, 0);
    Engine::Time::SetTimeScale(1.0f);
    // Three frames at full speed are 0.75 seconds, enough for the half second.
    Step(3);
    EXPECT_EQ(called, 1);
    EXPECT_NE(Engine::World::Find(CoroutineUtil::HOST_NAME), nullptr);
}

// Runs until it is stopped from outside. The reference is kept across every suspension, so the
// counter must outlive the routine's last step. The wait is shorter than a frame.
Engine::Routine Counting(int& count) {
    while (true) {
        ++count;
        co_yield CoroutineUtil::Wait_100ms;
    }
}

TEST_F(TimeAndRoutinesTest, RoutinesStopByHandleOrAllAtOnce) {
    int a = 0, b = 0;
    Engine::RoutineHandle first = CoroutineUtil::Util_StartCoroutine(Counting(a));
    CoroutineUtil::Util_StartCoroutine(Counting(b));
    Step(2);
    CoroutineUtil::Util_StopCoroutine(first);
    int stoppedAt = a;
    Step(2);
    EXPECT_EQ(a, stoppedAt);
    EXPECT_GT(b, 2);
    CoroutineUtil::AllStopCoroutine();
    int allStoppedAt = b;
    Step(2);
    EXPECT_EQ(b, allStoppedAt);
}

TEST_F(TimeAndRoutinesTest, StoppingAnEmptyHandleIsAnErrorLine) {
    CoroutineUtil::Util_StopCoroutine(Engine::RoutineHandle{});
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Error),
              (std::vector<std::string>{"coroutine is null"}));
    CoroutineUtil::AllStopCoroutine();  // no host yet: nothing, and none is made
    EXPECT_EQ(Engine::World::Find(CoroutineUtil::HOST_NAME), nullptr);
}

TEST_F(TimeAndRoutinesTest, ADestroyedHostIsMadeAgainOnNextUse) {
    int a = 0;
    CoroutineUtil::Util_StartCoroutine(Counting(a));
    Engine::Destroy(Engine::World::Find(CoroutineUtil::HOST_NAME));
    // A frame passes before the count is read, so that the destruction has taken effect.
    Step();
    int afterDestroy = a;
    Step(2);
    EXPECT_EQ(a, afterDestroy);  // its routines ended with it
    int b = 0;
    // The next start has to notice that the old host is gone and make another, not reuse a dead
    // object.
    CoroutineUtil::Util_StartCoroutine(Counting(b));
    Step(2);
    EXPECT_GT(b, 1);
}

}  // namespace
}  // namespace PresentationTests
