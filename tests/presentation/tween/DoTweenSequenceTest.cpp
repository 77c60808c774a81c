/*
 * Runs DoTweenSequence frame by frame and compares what its entries wrote, and in which frame,
 * with an expected log. Lasting makes the entries, whose coroutine writes through Note when it
 * starts and ends, and CountCompletion counts runs of the completion action. Play starts the first
 * entry inside the call, so frame 0 can be checked before Step moves the engine on by whole
 * frames. The cases cover joined entries, replay and kill during a run, and an owner, sequence
 * object or entry that goes away or fails.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Scheduler.h"
#include "presentation/tween/DoTweenSequence.h"
#include "tests/presentation/PresentationTest.h"

namespace PresentationTests {
namespace {

using Quarn::Tween::DoTweenSequence;

class Owner : public Engine::Component {};

class DoTweenSequenceTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        _owner = Engine::GameObject::Create("Owner")->AddComponent<Owner>();
        _base = Engine::Time::FrameCount();
    }

    // A step that lasts `frames` frames and writes when it starts and ends.
    DoTweenSequence::Step Lasting(int frames, std::string name) {
        // The lambda calls Run instead of being a coroutine itself. A coroutine keeps copies of
        // its by-value parameters in its frame, but a lambda's captures stay in the closure and
        // would dangle if the closure went first.
        return [this, frames, name] { return Run(frames, name); };
    }

    Engine::Task<void> Run(int frames, std::string name) {
        Note(name + " starts");
        // With 0 frames the loop does not suspend, so both lines carry the same frame number.
        for (int i = 0; i < frames; ++i)
            co_await Engine::NextFrame();
        Note(name + " ends");
    }

    void Note(const std::string& what) {
        _log.push_back(what + " @" + std::to_string(Engine::Time::FrameCount() - _base));
    }

    std::function<void()> CountCompletion() {
        return [this] { ++_completions; };
    }

    Owner* _owner = nullptr;
    // Taken at the end of SetUp, so the frame numbers in the log start at 0 whatever the engine
    // has counted before.
    int64_t _base = 0;
    std::vector<std::string> _log;
    int _completions = 0;
};

using Lines = std::vector<std::string>;

TEST_F(DoTweenSequenceTest, AJoinedStepStartsWithTheNextAppendedOne) {
    DoTweenSequence sequence(_owner);
    // x ends in frame 2, where z and y both start and last one frame, to 3. z is logged ahead of y
    // because the appended entry is started before the one joined to it.
    sequence.Append(Lasting(2, "x")).Join(Lasting(1, "y")).Append(Lasting(1, "z")).Play();
    Step(4);
    EXPECT_EQ(_log, (Lines{"x starts @0", "x ends @2", "z starts @2", "y starts @2", "z ends @3",
                           "y ends @3"}));
}

TEST_F(DoTweenSequenceTest, JoinsLeftAfterTheLastAppendRunAfterIt) {
    DoTweenSequence sequence(_owner);
    sequence.Append(Lasting(2, "x")).Join(Lasting(1, "y")).OnComplete(CountCompletion()).Play();
    Step(4);
    EXPECT_EQ(_log, (Lines{"x starts @0", "x ends @2", "y starts @2", "y ends @3"}));
    EXPECT_EQ(_completions, 1);
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(DoTweenSequenceTest, AJoinOnAnEmptySequenceStartsWithIt) {
    DoTweenSequence sequence(_owner);
    sequence.Join(Lasting(2, "y")).Append(Lasting(1, "z")).Play();
    EXPECT_EQ(_log, (Lines{"y starts @0"}));
    Step(4);
    EXPECT_EQ(_log, (Lines{"y starts @0", "y ends @2", "z starts @2", "z ends @3"}));
}

TEST_F(DoTweenSequenceTest, EntriesAreUsedUpAndTheActionRunsAtEveryEnd) {
    DoTweenSequence sequence(_owner);
    sequence.Append(Lasting(1, "x")).OnComplete(CountCompletion()).Play();
    EXPECT_TRUE(sequence.IsPlaying());
    Step(2);
    EXPECT_EQ(_completions, 1);
    sequence.Play();  // nothing left: the run ends inside Play
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_EQ(_completions, 2);
    // Still the two lines of x: the second run found no entry to play but did complete.
    EXPECT_EQ(_log.size(), 2u);
}

TEST_F(DoTweenSequenceTest, KillLetsTheRunningWaitEndThenStopsWithOneCompletion) {
    DoTweenSequence sequence(_owner);
    sequence.Append(Lasting(1, "x"))
        .Delay(2.0f)
        .Append(Lasting(1, "z"))
        .OnComplete(CountCompletion())
        .Play();
    Step(2);  // x is over, the wait has begun
    sequence.Kill();
    EXPECT_FALSE(sequence.IsPlaying());
    // The wait starts in frame 1 and lasts 2 s, which is eight frames at four a second. Frame 8 is
    // therefore still inside it, and frame 11, after the next Step, is past it.
    Step(6);
    EXPECT_EQ(_completions, 0);  // the wait cannot be cut short
    Step(3);
    EXPECT_EQ(_completions, 1);
    EXPECT_EQ(_log, (Lines{"x starts @0", "x ends @1"}));
    sequence.Play();  // what the killed run did not reach runs now
    EXPECT_EQ(_log.back(), "z starts @11");
}

TEST_F(DoTweenSequenceTest, AReplayedSequenceIsNotEndedByItsOlderRun) {
    DoTweenSequence sequence(_owner);
    sequence.Append(Lasting(3, "x")).Append(Lasting(6, "z")).OnComplete(CountCompletion());
    sequence.Play();
    Step();
    sequence.Play();  // the old run is inside x; the new one takes z
    Step(3);          // x has ended: the old run stops, silently
    EXPECT_EQ(_log, (Lines{"x starts @0", "z starts @1", "x ends @3"}));
    EXPECT_TRUE(sequence.IsPlaying());
    EXPECT_EQ(_completions, 0);
    // z started in frame 1 and lasts six frames, so it ends in frame 7; this goes on to frame 8.
    // The single completion comes from the newer run.
    Step(4);
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_EQ(_completions, 1);
}

TEST_F(DoTweenSequenceTest, AKillThenPlayDuringAnEntryCompletesOnce) {
    DoTweenSequence sequence(_owner);
    sequence.Append(Lasting(3, "x")).Append(Lasting(1, "z")).OnComplete(CountCompletion());
    sequence.Play();
    Step();
    sequence.Kill();
    // x is still waiting here, so two runs overlap; together they may count only one completion.
    sequence.Play();
    Step(6);
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_EQ(_completions, 1);
}

TEST_F(DoTweenSequenceTest, AnInactiveOwnerGatesTheSequence) {
    DoTweenSequence sequence(_owner);
    sequence.Append(Lasting(2, "x")).Append(Lasting(1, "z")).OnComplete(CountCompletion());
    _owner->GetGameObject()->SetActive(false);
    // A Play refused because of the owner leaves the entries in place and does not complete, so
    // the later Play still starts with x.
    sequence.Play();
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_TRUE(_log.empty());
    EXPECT_EQ(_completions, 0);

    _owner->GetGameObject()->SetActive(true);
    sequence.Play();
    Step();
    _owner->GetGameObject()->SetActive(false);  // x finishes; z does not start
    Step(3);
    EXPECT_EQ(_log, (Lines{"x starts @0", "x ends @2"}));
    EXPECT_FALSE(sequence.IsPlaying());
    // A run that had already begun does complete when the inactive owner stops it, unlike the
    // refused Play above.
    EXPECT_EQ(_completions, 1);
}

TEST_F(DoTweenSequenceTest, ADestroyedOwnerEndsTheRunAfterItsEntry) {
    DoTweenSequence sequence(_owner);
    sequence.Append(Lasting(2, "x")).Append(Lasting(1, "z")).OnComplete(CountCompletion()).Play();
    // x has started and is not cut short. The owner matters again only before the next entry, so z
    // is dropped and the run completes.
    Engine::Destroy(_owner->GetGameObject());
    Step(4);
    EXPECT_EQ(_log, (Lines{"x starts @0", "x ends @2"}));
    EXPECT_EQ(_completions, 1);
}

TEST_F(DoTweenSequenceTest, ARunGoesOnWhenTheSequenceObjectIsGone) {
    // The temporary dies at the end of this statement, before the first Step, so nothing the run
    // needs later may live only in the sequence object.
    DoTweenSequence(_owner)
        .Append(Lasting(1, "x"))
        .Append(Lasting(1, "z"))
        .OnComplete(CountCompletion())
        .Play();
    Step(3);
    EXPECT_EQ(_log, (Lines{"x starts @0", "x ends @1", "z starts @1", "z ends @2"}));
    EXPECT_EQ(_completions, 1);
}

TEST_F(DoTweenSequenceTest, AFailingEntryEndsTheRunAndIsReported) {
    DoTweenSequence sequence(_owner);
    // This lambda is itself a coroutine, which works without regard to the closure's lifetime
    // because it captures nothing.
    auto fails = []() -> Engine::Task<void> {
        co_await Engine::NextFrame();
        throw std::runtime_error("the step broke");
    };
    sequence.Append(fails).Append(Lasting(1, "z")).OnComplete(CountCompletion()).Play();
    Step(3);
    EXPECT_TRUE(_log.empty());
    EXPECT_EQ(_completions, 1);
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_TRUE(ZembrantTest::EngineTest::Log().ContainsSubstring("the step broke"));
}

TEST_F(DoTweenSequenceTest, GameTimeWaitsStandStillWhilePausedAndRealTimeOnesGoOn) {
    Engine::Time::SetTimeScale(0.0f);
    DoTweenSequence game(_owner);
    game.Delay(0.5f).OnComplete(CountCompletion()).Play();
    DoTweenSequence real(_owner);
    // The true selects real time: 0.5 s pass in two frames, then the entry of 0 frames writes its
    // two lines at once. Those are the two lines counted below, while the game-time wait has not
    // completed.
    real.Delay(0.5f, true).Append(Lasting(0, "after")).Play();
    Step(6);
    EXPECT_EQ(_completions, 0);
    EXPECT_EQ(_log.size(), 2u);
}

}  // namespace
}  // namespace PresentationTests
