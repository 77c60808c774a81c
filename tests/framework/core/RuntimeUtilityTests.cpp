/*
 * Covers small runtime helpers: preferences, time texts and conversions, list text, object
 * references, hierarchy helpers, the game clock and signal waits. Most tests call a helper and
 * compare its result at once. Those on destroyed objects, the game clock and signals step the
 * engine in between, because their effect depends on frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/StartupHooks.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/core/GameClock.h"
#include "framework/core/LocalPlayerPrefs.h"
#include "framework/core/TimeHelper.h"
#include "framework/core/VexilUtil.h"
#include "framework/core/WaitForSignal.h"
#include "support/EngineTest.h"

namespace {

using namespace VexilFramework::Util;
using namespace std::chrono;

class RuntimeUtilities : public ZembrantTest::EngineTest {};

TEST_F(RuntimeUtilities, BooleanPreferenceIsTrueOnlyForOne) {
    // Stores a number other than 0 and 1 directly, to show that a nonzero value is not enough to
    // read as true.
    Engine::PlayerPrefs::SetInt("two", 2);
    EXPECT_FALSE(LocalPlayerPrefs::GetBoolean("two"));
    EXPECT_FALSE(LocalPlayerPrefs::GetBoolean("absent"));
    EXPECT_TRUE(LocalPlayerPrefs::GetBoolean("absent", true));
    LocalPlayerPrefs::SetBoolean("flag", true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("flag"), 1);
    LocalPlayerPrefs::DoForceCleanup();
    EXPECT_FALSE(LocalPlayerPrefs::HasKey("flag"));
}

// One duration with its two texts: the default short form and the form built from caller-supplied
// patterns.
struct DurationCase {
    int secs;
    const char* shortText;
    const char* formatted;  // with {0}h {0}m {0}s
};

TEST_F(RuntimeUtilities, DurationTexts) {
    // The short form drops seconds from one minute on, so 125 gives "2m", while the pattern form
    // gives "2m5s". Once hours appear the pattern form drops them too: 3725 is 1 h 2 min 5 s and
    // gives "1h2m". Units that are zero are left out, except that zero itself gives "0s".
    const DurationCase cases[] = {
        {0, "0s", "0s"},         {59, "59s", "59s"},      {61, "1m", "1m1s"},
        {125, "2m", "2m5s"},     {3599, "59m", "59m59s"}, {3600, "1h", "1h"},
        {3660, "1h 1m", "1h1m"}, {3725, "1h 2m", "1h2m"}, {7200, "2h", "2h"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VexilUtil::TimeToString(c.secs), c.shortText) << c.secs;
        EXPECT_EQ(VexilUtil::TimeToString(c.secs, "{0}h", "{0}m", "{0}s"), c.formatted) << c.secs;
    }
}

TEST_F(RuntimeUtilities, ClockTextShowsNoWholeDays) {
    // 25 hours show as 01, because the whole day is left out. The flag changes only the spacing
    // around the colons.
    auto span = hours(25) + minutes(3) + seconds(4);
    EXPECT_EQ(TimeHelper::GetHHMMSS(span, false), "01:03:04");
    EXPECT_EQ(TimeHelper::GetHHMMSS(span, true), "01 : 03 : 04");
}

TEST_F(RuntimeUtilities, MillisecondsAndDates) {
    // Zero and negative values mean no date and give the first day of year 1, not the start of
    // 1970.
    EXPECT_EQ(TimeHelper::LongToDateTime(0), TimeHelper::MinDateTime());
    EXPECT_EQ(TimeHelper::LongToDateTime(-5), TimeHelper::MinDateTime());
    EXPECT_EQ(TimeHelper::MinDateTime(), sys_days(year(1) / January / 1));
    EXPECT_EQ(TimeHelper::DateTimeToLong(TimeHelper::LongToDateTime(1767225600123)), 1767225600123);
    // Sets the local zone nine hours ahead of UTC. The local time below carries those nine hours,
    // and the conversion must take them off again to reach the UTC milliseconds.
    Engine::Clock::SetFake(ZembrantTest::FakeEpoch(), 9 * 3600);
    TimeHelper::LocalDateTime nineInTheMorning{milliseconds(1767225600000 + 9 * 3600000)};
    EXPECT_EQ(TimeHelper::DateTimeToLong(nineInTheMorning), 1767225600000);
}

TEST_F(RuntimeUtilities, ListTextSkipsTheSeparatorWhileTheTextIsEmpty) {
    // The separator is added only when the text so far is not empty. The empty first item leaves
    // it empty, so the result is "a, b" and not ", a, b".
    EXPECT_EQ(VexilUtil::ListToString(std::vector<std::string>{"", "a", "b"}), "a, b");
    EXPECT_EQ(VexilUtil::ListToString(std::vector<int>{1, 2, 3}), "1, 2, 3");
    // A null list pointer gives empty text instead of being dereferenced.
    const std::vector<int>* missing = nullptr;
    EXPECT_EQ(VexilUtil::ListToString(missing), "");
}

TEST_F(RuntimeUtilities, NullAndDestroyedReferences) {
    auto* object = Engine::GameObject::Create("x");
    Engine::Ref<Engine::GameObject> live(object);
    Engine::Ref<Engine::GameObject> none;
    EXPECT_TRUE(VexilUtil::IsNull(none));
    EXPECT_FALSE(VexilUtil::IsFakeNull(none));
    Engine::Destroy(object);
    // Runs a frame so that the destruction has taken effect before the reference is tested.
    Step();
    // The two tests exclude each other: a reference that was never set is null, one whose object
    // was destroyed is fake null. Code that must handle both needs the combined check.
    EXPECT_TRUE(VexilUtil::IsFakeNull(live));
    EXPECT_FALSE(VexilUtil::IsNull(live));
    EXPECT_TRUE(VexilUtil::IsNullOrFakeNull(live));
    EXPECT_TRUE(VexilUtil::IsNullOrFakeNull(none));
}

TEST_F(RuntimeUtilities, RandomPickOfAnEmptyListIsAnIndexError) {
    std::vector<int> empty;
    EXPECT_THROW(VexilUtil::RandomPick(empty), std::out_of_range);
    std::vector<int> one{7};
    // With a single element the random choice has just one possible result.
    EXPECT_EQ(VexilUtil::RandomPick(one), 7);
}

TEST_F(RuntimeUtilities, LayersAndChildren) {
    auto* root = Engine::GameObject::Create("root");
    auto* child = Engine::GameObject::Create("child");
    auto* grandchild = Engine::GameObject::Create("grandchild");
    child->GetTransform()->SetParent(root->GetTransform(), false);
    grandchild->GetTransform()->SetParent(child->GetTransform(), false);
    // The layer reaches the grandchild, whereas ForEachChild below visits direct children only and
    // reports just "child".
    VexilUtil::SetLayerRecursively(root, 5);
    EXPECT_EQ(grandchild->Layer(), 5);
    std::vector<std::string> names;
    VexilUtil::ForEachChild(root->GetTransform(), [&](Engine::Transform* t) {
        names.push_back(t->GetGameObject()->Name());
    });
    EXPECT_EQ(names, std::vector<std::string>{"child"});
    // A slash in the name descends through the hierarchy, and a path that leads nowhere gives
    // null.
    EXPECT_EQ(
        VexilUtil::FindChildComponent<Engine::Transform>(root->GetTransform(), "child/grandchild"),
        grandchild->GetTransform());
    EXPECT_EQ(VexilUtil::FindChildComponent<Engine::Transform>(root->GetTransform(), "nobody"),
              nullptr);
}

TEST_F(RuntimeUtilities, GameClockIsCreatedBeforeTheFirstSceneAndScalesOnlyItself) {
    Engine::StartupHooks::RunBeforeFirstScene();
    ASSERT_TRUE(GameClock::HasInstance());
    auto* object = GameClock::Instance()->GetGameObject();
    EXPECT_EQ(object->Name(), "VexilFramework.Util.GameClock");
    EXPECT_TRUE(object->KeptAcrossScenes());
    // Running the hooks again must keep the existing clock object and not create a second one.
    Engine::StartupHooks::RunBeforeFirstScene();
    EXPECT_EQ(GameClock::Instance()->GetGameObject(), object);

    // The game clock multiplies the engine's frame time by its own factor, so the engine's time
    // scale stays at 1. The animation factor is separate and applies to the same engine frame
    // time.
    GameClock::SetTimeScale(0.5f);
    Step();
    EXPECT_FLOAT_EQ(GameClock::DeltaTime(), Engine::Time::DeltaTime() * 0.5f);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    GameClock::SetAnimationTimeScale(2.0f);
    EXPECT_FLOAT_EQ(GameClock::AnimationDeltaTime(), Engine::Time::DeltaTime() * 2.0f);
}

// An empty component that serves only as a host on which a coroutine can be started.
class Waiter : public Engine::Component {};

// A coroutine of its own, not a capturing lambda: the lambda object would be
// gone while the wait is still suspended.
Engine::Task<> WaitThenMark(AwaitForSignal* signal, bool* done) {
    // The flag is set only after the wait has ended. Both pointers must stay valid for as long as
    // the coroutine is suspended.
    co_await signal->TaskWait();
    *done = true;
}

TEST_F(RuntimeUtilities, OneSignalReleasesOneWait) {
    AwaitForSignal signal;
    signal.Signal();
    // Signals do not add up: two given before any wait still release a single one.
    signal.Signal();
    bool first = false;
    bool second = false;
    // The task runs as soon as it is called, so the first wait uses up the pending signal without
    // a frame passing. The second finds none left and stays suspended until the next signal and a
    // step.
    auto a = WaitThenMark(&signal, &first);
    auto b = WaitThenMark(&signal, &second);
    EXPECT_TRUE(first) << "a signal given before the wait ends it at its first check";
    EXPECT_FALSE(second);
    Step(3);
    EXPECT_FALSE(second);
    signal.Signal();
    Step(1);
    EXPECT_TRUE(second);
}

TEST_F(RuntimeUtilities, RoutineWaitEndsAtTheStepAfterTheSignal) {
    WaitForSignal signal;
    auto* host = Engine::GameObject::Create("host")->AddComponent<Waiter>();
    Engine::RoutineHandle handle = host->StartCoroutine(signal.Wait());
    ASSERT_TRUE(handle);
    // Shows that frames alone do not end the wait; it needs the signal and then one more step.
    Step(2);
    EXPECT_TRUE(Engine::RoutineRunner::IsRunning(handle));
    signal.Signal();
    Step(1);
    EXPECT_FALSE(Engine::RoutineRunner::IsRunning(handle));
}

}  // namespace
