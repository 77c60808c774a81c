/*
 * Checks how three kinds of callback list store, remove and call their entries, above all when the
 * list changes while it is being walked. Removal goes by a callback's identity: copies of one
 * callback are equal, while two made separately are not, even if they do the same. The void list
 * keeps duplicates, whereas the list with an argument and the interface list hold an entry once.
 * Most callbacks write to a log of names or values, so one comparison checks both order and number
 * of calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/collections/Callback.h"
#include "framework/collections/CallbacksContainer.h"
#include "framework/collections/CallbacksInterfaceContainer.h"
#include "framework/collections/CallbacksVoidContainer.h"

using namespace VexilFramework::Util;

namespace {

class CallbacksVoidContainerTest : public ::testing::Test {
protected:
    // Each call makes a callback with an identity of its own. A test that wants to remove one
    // later must keep the returned value and pass that, not call Recorder again with the same
    // name.
    Callback<void()> Recorder(const std::string& name) {
        return [this, name] { heard.push_back(name); };
    }

    CallbacksVoidContainer container;
    std::vector<std::string> heard;
};

// Removal takes out one entry, not every equal one, so after two adds and one removal the callback
// is still heard once.
TEST_F(CallbacksVoidContainerTest, ACallbackAddedTwiceIsCalledOncePerEntry) {
    auto a = Recorder("a");
    container.AddCallbackTarget(a);
    container.AddCallbackTarget(a);
    container.OnFire();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "a"}));
    container.RemoveCallbackTarget(a);
    heard.clear();
    container.OnFire();
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
}

// A null is stored and counted, which gives the size of 2, and is passed over only when the list
// fires.
TEST_F(CallbacksVoidContainerTest, NullEntriesAreSkipped) {
    container.AddCallbackTarget(nullptr);
    container.AddCallbackTarget(Recorder("a"));
    EXPECT_NO_THROW(container.OnFire());
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
    EXPECT_EQ(container.Callbacks.size(), 2u);
}

TEST_F(CallbacksVoidContainerTest, RemovingAStrangerOrClearing) {
    container.AddCallbackTarget(Recorder("a"));
    // This callback does the same as the stored one but was made separately, so it matches nothing
    // and the list stays as it was.
    container.RemoveCallbackTarget(Recorder("a"));
    EXPECT_EQ(container.Callbacks.size(), 1u);
    container.Clear();
    container.OnFire();
    EXPECT_TRUE(heard.empty());
}

// The pass looks at the list as it grows, so an entry appended by "a" is reached after "b". The
// size check makes the first callback add only once.
TEST_F(CallbacksVoidContainerTest, ACallbackAddedDuringAPassIsCalledLaterInIt) {
    container.AddCallbackTarget([this] {
        heard.push_back("a");
        if (heard.size() == 1)
            container.AddCallbackTarget(Recorder("added"));
    });
    container.AddCallbackTarget(Recorder("b"));
    container.OnFire();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "added"}));
}

// Removing the running entry must not make the pass skip the one after it.
TEST_F(CallbacksVoidContainerTest, ACallbackThatRemovesItselfLetsTheNextOneRun) {
    Callback<void()> once;
    // The variable is captured by reference because it is still empty when the lambda is made. A
    // captured copy would stay empty and match no entry.
    once = [this, &once] {
        heard.push_back("once");
        container.RemoveCallbackTarget(once);
    };
    container.AddCallbackTarget(once);
    container.AddCallbackTarget(Recorder("b"));
    container.AddCallbackTarget(Recorder("c"));
    container.OnFire();
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "b", "c"}));
    heard.clear();
    container.OnFire();
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "c"}));
}

// While "b" runs at index 1, removing "a" moves all later entries down one place, and "c" is taken
// out before its turn. The pass must then go on at index 1, where "d" now stands: staying at index
// 2 would skip it.
TEST_F(CallbacksVoidContainerTest, RemovalsDuringAPassNeitherSkipNorRepeat) {
    auto a = Recorder("a");
    auto c = Recorder("c");
    container.AddCallbackTarget(a);
    container.AddCallbackTarget([&] {
        heard.push_back("b");
        container.RemoveCallbackTarget(a);
        container.RemoveCallbackTarget(c);
    });
    container.AddCallbackTarget(c);
    container.AddCallbackTarget(Recorder("d"));
    container.OnFire();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "d"}));
}

// The entry after the running one is gone by the time the pass would reach it, so it is not
// called.
TEST_F(CallbacksVoidContainerTest, ClearDuringAPassEndsIt) {
    container.AddCallbackTarget([this] {
        heard.push_back("a");
        container.Clear();
    });
    container.AddCallbackTarget(Recorder("b"));
    container.OnFire();
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(container.Callbacks.empty());
}

// A callback that re-arms itself with a fresh entry each time it runs would otherwise keep one
// pass going for ever.
TEST_F(CallbacksVoidContainerTest, ACallbackThatKeepsAddingDoesNotRunForever) {
    int calls = 0;
    // Wrapping the function anew each time gives every added entry a separate identity, so
    // recognising a known callback would not be enough to stop the pass.
    std::function<void()> rearm = [&] {
        ++calls;
        container.AddCallbackTarget(Callback<void()>(rearm));
    };
    container.AddCallbackTarget(Callback<void()>(rearm));
    container.OnFire();
    // The counts fit a pass that makes at most twice as many calls as it had entries at the start.
    // One entry gives 2 calls, each adding another, which leaves 3 entries; the next pass then
    // makes 6.
    EXPECT_EQ(calls, 2);
    container.OnFire();
    EXPECT_EQ(calls, 2 + 6);
}

// Here the added entry equals the running one. The same bound applies: one entry at the start, two
// calls.
TEST_F(CallbacksVoidContainerTest, ACallbackThatAddsItselfDoesNotRunForever) {
    int calls = 0;
    Callback<void()> self;
    self = [&] {
        ++calls;
        container.AddCallbackTarget(self);
    };
    container.AddCallbackTarget(self);
    container.OnFire();
    EXPECT_EQ(calls, 2);
}

// The list owns the running callback alone and lets go of it while it runs; the callback's own
// state must survive that, as it must survive the list growing.
TEST_F(CallbacksVoidContainerTest, ARunningCallbackSurvivesTheListLettingGoOfIt) {
    auto text = std::make_shared<std::string>("still here");
    // The 64 additions make the list grow, which may move its storage, and Clear then drops the
    // entry. Reading the text afterwards works only if the pass itself keeps the running callback
    // alive.
    container.AddCallbackTarget([this, text] {
        for (int i = 0; i < 64; ++i)
            container.AddCallbackTarget(nullptr);
        container.Clear();
        heard.push_back(*text);
    });
    // Leaves the callback's captured pointer as the sole owner, so the string would be destroyed
    // along with the callback.
    text.reset();
    container.OnFire();
    EXPECT_EQ(heard, (std::vector<std::string>{"still here"}));
}

// The exception leaves OnFire at once and "b" is not reached. The list must remain usable: with
// the throwing entry removed, the next pass calls "b".
TEST_F(CallbacksVoidContainerTest, AThrowingCallbackEndsThePassAndReachesTheCaller) {
    container.AddCallbackTarget([] { throw std::runtime_error("failed"); });
    container.AddCallbackTarget(Recorder("b"));
    EXPECT_THROW(container.OnFire(), std::runtime_error);
    EXPECT_TRUE(heard.empty());
    // The callback was not kept in a variable, so the list's own entry is the one way to name it.
    container.RemoveCallbackTarget(container.Callbacks.front());
    container.OnFire();
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
}

// The inner pass starts from the beginning and finishes before the outer one goes on: outer "a",
// inner "a" and "b", then outer "b". The flag keeps the recursion to one level.
TEST_F(CallbacksVoidContainerTest, ANestedFireRunsItsOwnPass) {
    bool nested = false;
    container.AddCallbackTarget([&] {
        heard.push_back("a");
        if (!nested) {
            nested = true;
            container.OnFire();
        }
    });
    container.AddCallbackTarget(Recorder("b"));
    container.OnFire();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "a", "b", "b"}));
}

// The second add of an equal callback is ignored, and so is the second null, which leaves two
// entries. Since there is no duplicate, one removal is enough to silence the callback.
TEST(CallbacksContainerTest, ACallbackIsHeldOnceAndHearsTheValue) {
    CallbacksContainer<int> container;
    std::vector<int> heard;
    Callback<void(int)> a = [&](int v) { heard.push_back(v); };
    container.AddCallbackTarget(a);
    container.AddCallbackTarget(a);
    container.AddCallbackTarget(nullptr);
    container.AddCallbackTarget(nullptr);
    EXPECT_EQ(container.Callbacks.size(), 2u);
    container.OnFire(7);
    EXPECT_EQ(heard, (std::vector<int>{7}));
    container.RemoveCallbackTarget(a);
    container.OnFire(8);
    EXPECT_EQ(heard, (std::vector<int>{7}));
}

// Two bindings of the same object and member compare equal, so the second add is ignored and the
// total is 5, not 10. A third binding made on the spot can remove the entry without anyone having
// kept the first.
TEST(CallbacksContainerTest, MemberAndFreeFunctionsAreTheSameCallbackEachTimeTheyAreNamed) {
    struct Counter {
        int total = 0;
        void Add(int v) { total += v; }
    } counter;
    CallbacksContainer<int> container;
    container.AddCallbackTarget(Callback<void(int)>::Bind(&counter, &Counter::Add));
    container.AddCallbackTarget(Callback<void(int)>::Bind(&counter, &Counter::Add));
    container.OnFire(5);
    EXPECT_EQ(counter.total, 5);
    container.RemoveCallbackTarget(Callback<void(int)>::Bind(&counter, &Counter::Add));
    EXPECT_TRUE(container.Callbacks.empty());
}

struct IListener {
    virtual ~IListener() = default;
    virtual void Hear(std::vector<std::string>& log) = 0;
};
struct Listener : IListener {
    explicit Listener(std::string n) : name(std::move(n)) {}
    std::string name;
    void Hear(std::vector<std::string>& log) override { log.push_back(name); }
};

// Unlike firing a callback list, ForEach passes null entries on, so the function given to it must
// test for them. The second "a" was not stored.
TEST(CallbacksInterfaceContainerTest, ForEachHandsEveryEntryIncludingNull) {
    CallbacksInterfaceContainer<IListener> container;
    Listener a("a"), b("b");
    container.AddCallbackTarget(&a);
    container.AddCallbackTarget(&a);
    container.AddCallbackTarget(nullptr);
    container.AddCallbackTarget(&b);
    std::vector<std::string> heard;
    int nulls = 0;
    container.ForEach([&](IListener* target) {
        if (target == nullptr) {
            ++nulls;
        } else {
            target->Hear(heard);
        }
    });
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(nulls, 1);
}

TEST(CallbacksInterfaceContainerTest, RemovingDuringForEachSkipsNoEntry) {
    CallbacksInterfaceContainer<IListener> container;
    Listener a("a"), b("b"), c("c");
    container.AddCallbackTarget(&a);
    container.AddCallbackTarget(&b);
    container.AddCallbackTarget(&c);
    // Taking "c" out and adding it again puts it back at the end, where the walk must meet it
    // exactly once.
    container.RemoveCallbackTarget(&c);
    container.AddCallbackTarget(&c);
    std::vector<std::string> heard;
    container.ForEach([&](IListener* target) {
        target->Hear(heard);
        // Each visit shrinks the list under the walk. Stepping a plain index would go from "a" at
        // 0 to "c" at 1 and miss "b".
        container.RemoveCallbackTarget(target);
    });
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(container.Callbacks.empty());
}

}  // namespace
