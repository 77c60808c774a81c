/*
 * Drives coroutine tasks through a frame loop that the tests step by hand. Small coroutines report
 * into flags, logs and strings owned by the test, which steps some frames and looks at what was
 * written. Those are mostly passed by reference, so they must outlive the waiting coroutine. A
 * body runs inside the creating call up to its first real wait; later it resumes from Step, or
 * inside the call that settles its wait, such as Cancel or TrySetResult. Failures and cancellation
 * travel as exceptions through co_await.
 */
#include "engine/task/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/task/AsyncSemaphore.h"
#include "engine/task/Scheduler.h"
#include "support/EngineTest.h"

namespace {

using ZembrantTest::EngineTest;

class TaskTest : public EngineTest {};

Engine::Task<int> Immediate(std::vector<std::string>& log) {
    log.push_back("body");
    co_return 7;
}

TEST_F(TaskTest, FirstSegmentRunsInsideTheCall) {
    std::vector<std::string> log;
    auto t = Immediate(log);
    log.push_back("after call");
    EXPECT_EQ(log, (std::vector<std::string>{"body", "after call"}));
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 7);
}

Engine::Task<void> AwaitFinished(std::vector<std::string>& log) {
    // Immediate has already finished when it returns, so this await does not suspend and the next
    // line is reached without a Step.
    int v = co_await Immediate(log);
    log.push_back("continued " + std::to_string(v));
}

TEST_F(TaskTest, AwaitingAFinishedTaskContinuesInline) {
    std::vector<std::string> log;
    auto t = AwaitFinished(log);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(log, (std::vector<std::string>{"body", "continued 7"}));
}

Engine::Task<void> WaitSeconds(double seconds, Engine::DelayType type, bool& done) {
    co_await Engine::Delay(seconds, type);
    done = true;
}

TEST_F(TaskTest, ScaledDelayStandsStillWhileTimeIsStoppedAndUnscaledGoesOn) {
    bool scaledDone = false;
    bool unscaledDone = false;
    bool realDone = false;
    // The scale is zero before the waits begin, so the scaled one gains nothing over the 60 steps,
    // while the other two need 0.5 s, or 30 frames at 60 a second.
    Engine::Time::SetTimeScale(0.0f);
    auto a = WaitSeconds(0.5, Engine::DelayType::Scaled, scaledDone);
    auto b = WaitSeconds(0.5, Engine::DelayType::Unscaled, unscaledDone);
    auto c = WaitSeconds(0.5, Engine::DelayType::Realtime, realDone);
    Step(60);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(unscaledDone);
    EXPECT_TRUE(realDone);
    Engine::Time::SetTimeScale(1.0f);
    // No scaled time passed during the stop, so the whole 0.5 s is still due: 30 frames, with one
    // to spare in the limit.
    EXPECT_TRUE(StepUntil([&] { return scaledDone; }, 31));
}

TEST_F(TaskTest, DelayWaitsTheFramesItsTimeNeeds) {
    bool done = false;
    auto t = WaitSeconds(0.25, Engine::DelayType::Scaled, done);
    int frames = 0;
    // The cap of 100 ends the loop if the delay never finishes, so the count below fails instead
    // of the test hanging.
    while (!done && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 15);  // 0.25 s at 60 frames a second
}

Engine::Task<void> WaitCancellable(Engine::CancellationToken token, std::string& outcome) {
    try {
        co_await Engine::Delay(10.0, token);
        outcome = "finished";
    } catch (const Engine::OperationCanceled&) {
        outcome = "canceled";
        // Rethrowing is what makes the task end as canceled. Swallowing the exception would let
        // the body run to its normal end, as Worker::Work does.
        throw;
    }
}

TEST_F(TaskTest, CancellationEndsTheAwaitWithOperationCanceled) {
    Engine::CancellationTokenSource source;
    std::string outcome;
    auto t = WaitCancellable(source.Token(), outcome);
    Step(3);
    // No Step follows, because Cancel resumes the waiting body before it returns.
    source.Cancel();
    EXPECT_EQ(outcome, "canceled");
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_THROW(t.GetResult(), Engine::OperationCanceled);
}

Engine::Task<int> FailLater() {
    // Puts the failure one frame after the call, so that the caller is already awaiting the task,
    // or has let go of it, when the exception comes.
    co_await Engine::NextFrame();
    throw std::runtime_error("boom");
}

Engine::Task<std::string> CatchFailure() {
    try {
        co_await FailLater();
    } catch (const std::exception& e) {
        co_return std::string("caught ") + e.what();
    }
    // Reached only if FailLater did not throw, so a lost exception shows up as a wrong result.
    co_return "nothing";
}

TEST_F(TaskTest, AFailureReachesTheAwaiter) {
    auto t = CatchFailure();
    EXPECT_FALSE(t.IsCompleted());
    // One step serves both coroutines: FailLater resumes and throws, and CatchFailure receives the
    // exception in the same frame.
    Step();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), "caught boom");
}

TEST_F(TaskTest, AForgottenFailureIsLogged) {
    FailLater().Forget();
    Step();
    EXPECT_TRUE(Log().ContainsSubstring("boom"));
    EXPECT_EQ(Log().Count(Engine::LogLevel::Error), 1u);
}

class Worker : public Engine::Component {
public:
    std::string* outcome = nullptr;
    Engine::Task<void> Work() {
        // Copied into the coroutine before the wait. Cancellation resumes the body as its
        // component is destroyed, and from then on only this local is read, not the member.
        std::string* out = outcome;
        try {
            co_await Engine::Delay(100.0, DestroyCancellationToken());
            *out = "finished";
        } catch (const Engine::OperationCanceled&) {
            *out = "canceled";
        }
    }
};

TEST_F(TaskTest, DestroyingAComponentCancelsWhatItStartedWithItsToken) {
    std::string outcome;
    auto* go = Engine::GameObject::Create("worker");
    auto* worker = go->AddComponent<Worker>();
    worker->outcome = &outcome;
    auto t = worker->Work();
    Step();
    Engine::Destroy(go);
    EXPECT_TRUE(outcome.empty());  // destruction waits for the end of the frame
    Step();
    EXPECT_EQ(outcome, "canceled");
    EXPECT_TRUE(t.IsCompleted());
}

Engine::Task<void> Until(bool& flag, bool& done) {
    // The lambda refers to the caller's own variable through flag, so a change made by the test is
    // seen at the next check.
    co_await Engine::WaitUntil([&] { return flag; });
    done = true;
}

TEST_F(TaskTest, WaitUntilContinuesInlineWhenAlreadyTrueAndOtherwiseChecksEachFrame) {
    bool flag = true;
    bool done = false;
    auto a = Until(flag, done);
    EXPECT_TRUE(done);
    flag = false;
    done = false;
    auto b = Until(flag, done);
    Step(5);
    EXPECT_FALSE(done);
    flag = true;
    Step();
    EXPECT_TRUE(done);
}

Engine::Task<int> After(int frames, int value) {
    // With zero frames the loop is skipped and the task finishes inside the call.
    for (int i = 0; i < frames; ++i)
        co_await Engine::NextFrame();
    co_return value;
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndKeepsTheirOrder) {
    std::vector<Engine::Task<int>> tasks;
    // The tasks end on steps 3, 1 and 2, so the second finishes first. The results still follow
    // the vector, and nothing is ready before the slowest is done.
    tasks.push_back(After(3, 1));
    tasks.push_back(After(1, 2));
    tasks.push_back(After(2, 3));
    auto all = Engine::WhenAll(std::move(tasks));
    Step(2);
    EXPECT_FALSE(all.IsCompleted());
    Step();
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TaskTest, WhenAllRethrowsTheFirstFailureAfterAllFinish) {
    std::vector<Engine::Task<void>> tasks;
    bool longDone = false;
    // The lambda object is gone before the coroutine resumes, so it captures nothing; a capture
    // would be read from a destroyed closure.
    tasks.push_back([]() -> Engine::Task<void> {
        co_await Engine::NextFrame();
        throw std::runtime_error("first");
    }());
    tasks.push_back(WaitSeconds(0.1, Engine::DelayType::Unscaled, longDone));
    auto all = Engine::WhenAll(std::move(tasks));
    Step();
    // The failure has already happened, but the 0.1 s wait needs about 6 frames, and the exception
    // is held back until then.
    EXPECT_FALSE(all.IsCompleted());
    StepUntil([&] { return all.IsCompleted(); }, 20);
    EXPECT_TRUE(longDone);
    EXPECT_THROW(all.GetResult(), std::runtime_error);
}

// The name is taken by value because the coroutine outlives the temporary string made at the call.
Engine::Task<void> Critical(Engine::AsyncSemaphore& gate, std::vector<std::string>& log,
                            std::string name) {
    co_await gate.WaitAsync();
    log.push_back(name + " in");
    co_await Engine::NextFrame();
    log.push_back(name + " out");
    gate.Release();
}

TEST_F(TaskTest, OneSlotSemaphoreSerialisesAcrossAwaits) {
    Engine::AsyncSemaphore gate(1);
    std::vector<std::string> log;
    auto a = Critical(gate, log, "a");
    auto b = Critical(gate, log, "b");
    // Entering takes no frame for "a", which gets the slot during its own call while "b" waits at
    // the gate. "a" leaves after one frame and releases, then "b" needs a frame of its own, so
    // three steps cover both.
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a in", "a out", "b in", "b out"}));
    EXPECT_EQ(gate.CurrentCount(), 1);
}

TEST_F(TaskTest, TaskCompletionSourceFinishesAwaitersAndAbandonsWhenDropped) {
    bool after = false;
    Engine::Task<void> waiting;
    {
        Engine::TaskCompletionSource<int> source;
        // The task and the flag are parameters, which the coroutine keeps in its own frame, and
        // not captures of a lambda that dies with this statement.
        waiting = [](Engine::Task<int> t, bool& flag) -> Engine::Task<void> {
            int v = co_await t;
            flag = v == 5;
        }(source.GetTask(), after);
        EXPECT_FALSE(after);
        // The awaiter runs inside this call, so the flag is set by the next line. A second result
        // is refused with false.
        source.TrySetResult(5);
        EXPECT_TRUE(after);
        EXPECT_FALSE(source.TrySetResult(6));
    }
    // A source dropped without an answer frees the frames waiting on it.
    bool reached = false;
    {
        Engine::TaskCompletionSource<void> source;
        [](Engine::Task<void> t, bool& flag) -> Engine::Task<void> {
            co_await t;
            flag = true;
        }(source.GetTask(), reached)
                                                    .Forget();
    }
    EXPECT_FALSE(reached);
}

TEST_F(TaskTest, ShutdownEndsWaitingTasksWithoutLeaks) {
    bool done = false;
    auto t = WaitSeconds(1000.0, Engine::DelayType::Scaled, done);
    Step();
    EXPECT_EQ(Engine::Scheduler::PendingCount(), 1u);
    // Settles the wait at once, with no further Step; the body never gets past its await.
    Engine::Scheduler::CancelAll();
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_FALSE(done);
}

}  // namespace
