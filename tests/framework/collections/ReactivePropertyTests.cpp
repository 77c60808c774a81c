/*
 * Tests ReactiveProperty, which tells its observers of changes to a value, and
 * EventUpdatedHandler, which fires plain events. Most observers append a tagged value to a shared
 * record, so one comparison checks who was told, what and in which order. Subscribe itself makes a
 * first call with the current value, which is why many tests clear the record before the step they
 * examine. Subscriptions tied to a component depend on the engine's global scheduler and clock,
 * which the fixture steps by hand and resets after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/task/Scheduler.h"
#include "framework/collections/ArgumentErrors.h"
#include "framework/collections/EventUpdatedHandler.h"
#include "framework/collections/ReactiveProperty.h"

using namespace VexilFramework::Util;

namespace {

// Stands for a handle to a scene component: it reads as false once the component is gone.
struct FakeComponent {
    // Copies of the handle share this flag, so Destroy on one copy makes all of them read as
    // false.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    explicit operator bool() const { return *alive; }
    void Destroy() const { *alive = false; }
};

class ReactivePropertyTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The scheduler and clock are global. A watch left pending would otherwise run in a later
        // test and add to its pending count.
        Engine::Scheduler::CancelAll();
        Engine::Time::Reset();
    }

    static void StepFrame() {
        // Time moves on before the continuations run, so they already see the new frame.
        Engine::Time::BeginFrame(1.0f / 60.0f, Engine::Time::RealtimeSinceStartup());
        Engine::Scheduler::RunContinuations();
    }

    // An observer that writes what it hears, tagged with its name.
    ReactiveProperty<int>::Observer Recorder(const std::string& name) {
        // The name is captured by value because the argument may be a temporary. The fixture is
        // captured by pointer, so a recorder must not be called after the fixture is gone.
        return [this, name](int value) { heard.push_back(name + std::to_string(value)); };
    }

    std::vector<std::string> heard;
};

TEST_F(ReactivePropertyTest, OnlyAChangeReachesTheObserversInSubscriptionOrder) {
    ReactiveProperty<int> property(3);
    property.Subscribe(Recorder("a"));
    property.Subscribe(Recorder("b"));
    heard.clear();
    // Setting 3 over 3 is not a change, so nobody is called.
    property.SetValue(3);
    EXPECT_TRUE(heard.empty());
    property.SetValue(4);
    EXPECT_EQ(heard, (std::vector<std::string>{"a4", "b4"}));
    EXPECT_EQ(property.Value(), 4);
    EXPECT_EQ(static_cast<const int&>(property), 4);
}

TEST_F(ReactivePropertyTest, SubscribeTellsTheCurrentValueBeforeItReturns) {
    ReactiveProperty<int> property(9);
    auto handle = property.Subscribe(Recorder("a"));
    EXPECT_EQ(heard, (std::vector<std::string>{"a9"}));
    EXPECT_NE(handle, nullptr);
}

TEST_F(ReactivePropertyTest, ConstructingWithAValueCallsNobody) {
    ReactiveProperty<std::string> property("start");
    EXPECT_EQ(property.Value(), "start");
    ReactiveProperty<int> zero;
    EXPECT_EQ(zero.Value(), 0);
}

TEST_F(ReactivePropertyTest, ASecondSubscribeOfTheSameObserverIsRefused) {
    ReactiveProperty<int> property;
    auto observer = Recorder("a");
    EXPECT_NE(property.Subscribe(observer), nullptr);
    // Copies of one observer count as the same observer. The null return signals the refusal, and
    // the single "a1" below confirms that only one subscription exists.
    EXPECT_EQ(property.Subscribe(observer), nullptr);
    heard.clear();
    property.SetValue(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1"}));
}

TEST_F(ReactivePropertyTest, UnsubscribedObserversHearNoMore) {
    ReactiveProperty<int> property;
    auto a = Recorder("a");
    auto b = Recorder("b");
    property.Subscribe(a);
    auto handle = property.Subscribe(b);
    property.Unsubscribe(a);
    // Removing an observer that was never subscribed has no effect.
    property.Unsubscribe(Recorder("never"));
    handle->Dispose();
    // Disposing twice is allowed; the second call does nothing.
    handle->Dispose();
    heard.clear();
    property.SetValue(2);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ReactivePropertyTest, ADisposedObserverCanSubscribeAgain) {
    ReactiveProperty<int> property;
    auto a = Recorder("a");
    // Dispose gives up the observer's place, so the next Subscribe is not refused as a repeat.
    property.Subscribe(a)->Dispose();
    EXPECT_NE(property.Subscribe(a), nullptr);
    heard.clear();
    property.SetValue(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"a5"}));
}

TEST_F(ReactivePropertyTest, AHandleOutlivesItsProperty) {
    std::shared_ptr<IDisposable> handle;
    {
        ReactiveProperty<int> property;
        handle = property.Subscribe(Recorder("a"));
    }
    // The property is already destroyed here, so the handle must be able to notice that and not
    // reach into it.
    EXPECT_NO_THROW(handle->Dispose());
}

TEST_F(ReactivePropertyTest, AnObserverTiedToAComponentEndsAFrameAfterItIsDestroyed) {
    ReactiveProperty<int> property;
    FakeComponent component;
    // The first frame finds the component alive and keeps the subscription. After Destroy the
    // value 2 is still heard, because the watch looks only once per frame; the next frame ends the
    // subscription, so 3 is not heard.
    property.Subscribe(Recorder("a"), component);
    StepFrame();
    property.SetValue(1);
    component.Destroy();
    property.SetValue(2);
    StepFrame();
    property.SetValue(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"a0", "a1", "a2"}));
}

TEST_F(ReactivePropertyTest, AComponentAlreadyGoneStartsNoWatch) {
    ReactiveProperty<int> property;
    FakeComponent component;
    component.Destroy();
    // With the component already gone no watch is scheduled, so nothing ends the subscription and
    // it still hears 1 after a frame.
    property.Subscribe(Recorder("a"), component);
    StepFrame();
    property.SetValue(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a0", "a1"}));
    EXPECT_EQ(Engine::Scheduler::PendingCount(), 0u);
}

TEST_F(ReactivePropertyTest, ANullObserverIsRefused) {
    ReactiveProperty<int> property;
    EXPECT_THROW(property.Subscribe(nullptr), ArgumentNullException);
    EXPECT_NO_THROW(property.SetValue(1));
}

TEST_F(ReactivePropertyTest, AThrowingObserverStopsThePassAndLeavesThePropertyUsable) {
    ReactiveProperty<int> property;
    // The flag stays off during Subscribe, which calls the observer at once and would otherwise
    // throw there.
    bool armed = false;
    property.Subscribe([&](int) {
        if (armed)
            throw std::runtime_error("observer failed");
    });
    property.Subscribe(Recorder("b"));
    armed = true;
    heard.clear();
    // The exception reaches the caller of SetValue and the observer after the failing one misses
    // the value 1.
    EXPECT_THROW(property.SetValue(1), std::runtime_error);
    EXPECT_TRUE(heard.empty());
    armed = false;
    // The failed pass must not leave the property marked as still notifying, or this value would
    // wait for a round that never comes.
    property.SetValue(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"b2"}));
}

TEST_F(ReactivePropertyTest, AnObserverWhoseFirstCallFailsCanStillBeUnsubscribed) {
    ReactiveProperty<int> property;
    int calls = 0;
    ReactiveProperty<int>::Observer failing = [&](int) {
        ++calls;
        if (calls == 1)
            throw std::runtime_error("first call failed");
    };
    // The exception means that no handle is returned, so the subscription can only be ended by
    // passing the observer itself.
    EXPECT_THROW(property.Subscribe(failing), std::runtime_error);
    property.Unsubscribe(failing);
    property.SetValue(1);
    EXPECT_EQ(calls, 1);
}

// Changing the observers while they are told of a change.
TEST_F(ReactivePropertyTest, ObserversMaySubscribeAndUnsubscribeWhileBeingTold) {
    ReactiveProperty<int> property;
    auto late = Recorder("late");
    auto b = Recorder("b");
    ReactiveProperty<int>::Observer a = [&](int value) {
        heard.push_back("a" + std::to_string(value));
        if (value == 1) {
            property.Unsubscribe(b);
            property.Subscribe(late);
        }
    };
    property.Subscribe(a);
    property.Subscribe(b);
    property.Subscribe(Recorder("c"));
    heard.clear();
    // a removes b before its turn, so b1 is missing. late is told at once by Subscribe, ahead of
    // c, and is not told again in the same round. In the next round it comes last, in subscription
    // order.
    property.SetValue(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "late1", "c1"}));
    heard.clear();
    property.SetValue(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "c2", "late2"}));
}

TEST_F(ReactivePropertyTest, AnObserverMayUnsubscribeItselfWhileBeingTold) {
    ReactiveProperty<int> property;
    // Declared before it is assigned because the lambda refers to the variable in order to
    // unsubscribe itself.
    ReactiveProperty<int>::Observer once;
    once = [&](int value) {
        heard.push_back("once" + std::to_string(value));
        if (value == 1)
            property.Unsubscribe(once);
    };
    property.Subscribe(once);
    property.Subscribe(Recorder("b"));
    heard.clear();
    // b1 must still appear: removing the running observer may not make the round skip the one that
    // follows it.
    property.SetValue(1);
    property.SetValue(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"once1", "b1", "b2"}));
}

// Every observer hears the values in the order they were set.
TEST_F(ReactivePropertyTest, AValueSetWhileBeingToldIsToldToEveryoneAfterTheRunningRound) {
    ReactiveProperty<int> property;
    // The value 2 is set while 1 is being told. Telling it at once would give a1, a2, b2, b1, so b
    // would hear the older value last; it waits until the round for 1 is complete.
    property.Subscribe([&](int value) {
        heard.push_back("a" + std::to_string(value));
        if (value == 1)
            property.SetValue(2);
    });
    property.Subscribe(Recorder("b"));
    heard.clear();
    property.SetValue(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
    EXPECT_EQ(property.Value(), 2);
}

TEST_F(ReactivePropertyTest, AValueSetBackWhileBeingToldNeedsNoFurtherRound) {
    ReactiveProperty<int> property;
    property.Subscribe([&](int value) {
        // After the round the value is 1 again, the same as was just told, so no second round
        // starts and nobody hears 7.
        if (value == 1) {
            property.SetValue(7);
            property.SetValue(1);
        }
    });
    property.Subscribe(Recorder("b"));
    heard.clear();
    property.SetValue(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"b1"}));
}

TEST_F(ReactivePropertyTest, ObserversThatNeverSettleGetAnErrorInsteadOfAHang) {
    ReactiveProperty<bool> property;
    bool armed = false;
    int calls = 0;
    // Each call sets the opposite value, so every round asks for another one and only the limit
    // ends the chain.
    property.Subscribe([&](bool value) {
        ++calls;
        if (armed)
            property.SetValue(!value);
    });
    armed = true;
    EXPECT_THROW(property.SetValue(true), std::logic_error);
    // The extra 1 is the call made by Subscribe, before the observer is armed.
    EXPECT_EQ(calls, 1 + MAX_NOTIFY_ROUNDS);
    armed = false;
    calls = 0;
    // Which value the aborted chain ends on depends on the round limit, so the test negates the
    // current one to be sure of a real change.
    property.SetValue(!property.Value());
    EXPECT_EQ(calls, 1);
}

TEST(EventUpdatedHandlerTest, ASecondAddOfAHandlerKeepsOneCopy) {
    EventUpdatedHandler<int> event;
    std::vector<int> heard;
    Callback<void(int)> handler = [&](int value) { heard.push_back(value); };
    event.Handler().Add(handler);
    // += follows the same rule as Add: a handler already present is not stored again, so one
    // firing gives one entry and one removal is enough.
    event.Handler() += handler;
    event.OnFire(3);
    EXPECT_EQ(heard, (std::vector<int>{3}));
    event.Handler() -= handler;
    event.OnFire(4);
    EXPECT_EQ(heard, (std::vector<int>{3}));
}

TEST(EventUpdatedHandlerTest, FiringWithoutHandlersOrRemovingAStrangerDoesNothing) {
    EventUpdatedHandler<std::string> event;
    EXPECT_NO_THROW(event.OnFire("nobody"));
    event.Handler().Remove([](std::string) {});
    // A null handler is ignored without an error, unlike Subscribe on a property, which throws.
    event.Handler().Add(nullptr);
    EXPECT_NO_THROW(event.OnFire("still nobody"));
}

TEST(EventUpdatedHandlerTest, TwoArgumentsReachHandlersInTheOrderAdded) {
    EventUpdatedHandler<int, std::string> event;
    std::vector<std::string> heard;
    event.Handler().Add(
        [&](int n, std::string s) { heard.push_back("a" + s + std::to_string(n)); });
    event.Handler().Add(
        [&](int n, std::string s) { heard.push_back("b" + s + std::to_string(n)); });
    event.OnFire(1, "x");
    EXPECT_EQ(heard, (std::vector<std::string>{"ax1", "bx1"}));
}

TEST(EventUpdatedHandlerTest, HandlersChangedWhileFiringCountFromTheNextFiring) {
    EventUpdatedHandler<int> event;
    std::vector<std::string> heard;
    Callback<void(int)> late = [&](int v) { heard.push_back("late" + std::to_string(v)); };
    Callback<void(int)> second = [&](int v) { heard.push_back("second" + std::to_string(v)); };
    // A firing works with the handlers present at its start: second still hears 1 after being
    // removed, and late first hears 2. A property differs here, as it skips an observer removed
    // during the round.
    Callback<void(int)> first = [&](int v) {
        heard.push_back("first" + std::to_string(v));
        event.Handler().Remove(second);
        event.Handler().Add(late);
    };
    event.Handler().Add(first);
    event.Handler().Add(second);
    event.OnFire(1);
    // first runs its changes again, but second is already gone and late is already present, so
    // late2 appears only once.
    event.OnFire(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first1", "second1", "first2", "late2"}));
}

}  // namespace
