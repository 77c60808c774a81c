/*
 * Registers member functions, free functions and lambdas with an event and checks which of them
 * run, and in what order. Handlers append to a string log or change counters, so one comparison
 * covers both. Removal goes by object and method, by function pointer, or by the token that adding
 * returned.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Borrows the log, which the tests declare first so that it outlives the recorder. The name tells
// two recorders with the same method apart.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void OnEvent(int v) { log->push_back(name + std::to_string(v)); }
    int Value(int v) { return v * 10; }
};

// A plain function cannot capture, so it reaches the log through this pointer, which a test has to
// set before invoking the event.
std::vector<std::string>* g_freeLog = nullptr;
void FreeHandler(int v) {
    g_freeLog->push_back("free" + std::to_string(v));
}

TEST(EventTest, RemoveTakesAwayTheLastEqualRegistration) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    Recorder b{&log, "b"};
    Engine::Event<void(int)> e;
    e.Add(&a, &Recorder::OnEvent);
    e.Add(&b, &Recorder::OnEvent);
    e.Add(&a, &Recorder::OnEvent);
    // From a, b, a the third registration goes, leaving a, b. Taking the first would leave b, a
    // and log "b1" before "a1".
    EXPECT_TRUE(e.Remove(&a, &Recorder::OnEvent));
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
    EXPECT_TRUE(e.Remove(&b, &Recorder::OnEvent));
    EXPECT_FALSE(e.Remove(&b, &Recorder::OnEvent));
}

TEST(EventTest, FreeFunctionsAndTokensIdentifyTheirRegistration) {
    std::vector<std::string> log;
    g_freeLog = &log;
    Engine::Event<void(int)> e;
    e.Add(&FreeHandler);
    // The lambda is removed by its token, which works once; a second removal reports false.
    auto token = e.Add([&](int v) { log.push_back("lambda" + std::to_string(v)); });
    e.Add(&FreeHandler);
    e.Remove(&FreeHandler);
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"free2", "lambda2"}));
    log.clear();
    EXPECT_TRUE(e.Remove(token));
    EXPECT_FALSE(e.Remove(token));
    e.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::string>{"free3"}));
}

TEST(EventTest, ChangesDuringInvokeDoNotAffectThatInvoke) {
    std::vector<std::string> log;
    Engine::Event<void()> e;
    // Declared ahead of the first handler, which captures it by reference, and filled in before
    // Invoke, when the handler reads it.
    Engine::EventToken second;
    e.Add([&] {
        log.push_back("first");
        e.Remove(second);
        e.Add([&] { log.push_back("added"); });
    });
    second = e.Add([&] { log.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    // The first handler adds another "added" in this round too, but it has to wait for the next
    // one, so the log shows a single "added".
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, CopyingCopiesTheHandlerList) {
    int count = 0;
    Engine::Event<void()> original;
    original.Add([&] { ++count; });
    Engine::Event<void()> copy = original;
    copy.Add([&] { count += 100; });
    original.Invoke();
    EXPECT_EQ(count, 1);
    copy.Invoke();
    // The copy runs both handlers, 1 + 100 on top of the earlier 1. The original ran only its own.
    EXPECT_EQ(count, 102);
}

TEST(EventTest, ValuedInvokeReturnsTheLastHandlersResult) {
    std::vector<std::string> log;
    Recorder r{&log, "r"};
    Engine::Event<int(int)> e;
    // With no handler there is no result to pass on, and the caller gets 0.
    EXPECT_EQ(e.Invoke(1), 0);
    e.Add([](int v) { return v + 1; });
    e.Add(&r, &Recorder::Value);
    // Both handlers run: the first gives 4 + 1 = 5, which is dropped, and the last gives 4 * 10 =
    // 40.
    EXPECT_EQ(e.Invoke(4), 40);
}

TEST(EventTest, SetReplacesAndClearEmpties) {
    int a = 0;
    int b = 0;
    Engine::Event<void()> e;
    e.Add([&] { ++a; });
    e.Set([&] { ++b; });
    e.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    e.Clear();
    EXPECT_TRUE(e.Empty());
    e.Invoke();
    EXPECT_EQ(b, 1);
}

}  // namespace
