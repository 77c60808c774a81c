/*
 * Checks that error messages reach a registered callback once per distinct text and trace, while
 * repeats become information lines. The fixture registers a callback that collects what it
 * receives, and tests feed it directly through HandleErrorLog or indirectly through the engine
 * log. Callbacks can arrive on several threads, so the collected list is guarded by a mutex.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "framework/core/VexilLogMessageReceived.h"
#include "support/EngineTest.h"

namespace {

using VexilFramework::Core::VexilLogMessageReceived;
using Level = Engine::LogLevel;

class LogMessageReceived : public ZembrantTest::EngineTest {
protected:
    void SetUp() override {
        // The engine must be running before the callback is registered.
        EngineTest::SetUp();
        VexilLogMessageReceived::Init([this](const std::string& text, const std::string& trace) {
            std::lock_guard lock(_mutex);
            _received.emplace_back(text, trace);
        });
    }

    // Returns a copy made under the lock, so callers can inspect it while other threads still
    // report.
    std::vector<std::pair<std::string, std::string>> Received() {
        std::lock_guard lock(_mutex);
        return _received;
    }

private:
    std::mutex _mutex;
    std::vector<std::pair<std::string, std::string>> _received;
};

TEST_F(LogMessageReceived, RepeatedErrorReachesTheCallbackOnce) {
    VexilLogMessageReceived::HandleErrorLog("boom", "at Main()", Level::Error);
    VexilLogMessageReceived::HandleErrorLog("boom", "at Other()", Level::Error);
    VexilLogMessageReceived::HandleErrorLog("boom", "at Main()", Level::Error);
    auto received = Received();
    ASSERT_EQ(received.size(), 2u) << "the same text with another trace is new";
    EXPECT_EQ(received[1].second, "at Other()");
    // The third call matches the first in text and trace, so it is logged at Info level instead of
    // reaching the callback.
    EXPECT_EQ(Log().Texts(Level::Info), std::vector<std::string>{"중복된 에러 : boom"});
}

TEST_F(LogMessageReceived, WarningsAndInformationNeverReachTheCallback) {
    VexilLogMessageReceived::HandleErrorLog("careful", "", Level::Warning);
    VexilLogMessageReceived::HandleErrorLog("note", "", Level::Info);
    Engine::Log::Warning("careful");
    EXPECT_TRUE(Received().empty());
}

TEST_F(LogMessageReceived, EngineErrorLinesArriveThroughTheLogEvent) {
    Engine::Log::Error("table broken");
    Engine::Log::Error("table broken");
    ASSERT_EQ(Received().size(), 1u);
    EXPECT_EQ(Received()[0].first, "table broken");
    EXPECT_TRUE(Log().Contains("중복된 에러 : table broken"));
}

TEST_F(LogMessageReceived, HashIsBase64OfSha256OfTextAndTrace) {
    EXPECT_EQ(VexilLogMessageReceived::GenerateHash("boom", "at Main()"),
              "dQDs6Tm9T/zKd3LF1ed3QME8tFNIRZX9LOFX8/DqcD4=");
    // Text and trace are joined without a separator. Both calls hash "boomat Main()", so two
    // different splits of the same characters count as one error.
    EXPECT_EQ(VexilLogMessageReceived::GenerateHash("boo", "mat Main()"),
              VexilLogMessageReceived::GenerateHash("boom", "at Main()"));
}

// The engine raises its log event on whatever thread logs.
TEST_F(LogMessageReceived, ConcurrentErrorsAreEachReportedExactlyOnce) {
    constexpr int THREADS = 8;
    constexpr int DISTINCT = 40;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([t] {
            // Each thread sends 120 errors, every one of the 40 texts three times. The offset t
            // starts each thread at a different text, so first reports and repeats of the same
            // text overlap between threads.
            for (int i = 0; i < DISTINCT * 3; ++i) {
                VexilLogMessageReceived::HandleErrorLog(
                    "error " + std::to_string((i + t) % DISTINCT), "trace", Level::Error);
            }
        });
    }
    // All threads must finish before the counts below are final.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(Received().size(), static_cast<size_t>(DISTINCT));
    // Of 8 * 120 = 960 calls, 40 are first reports and the other 920 must each leave one
    // information line.
    EXPECT_EQ(Log().Count(Level::Info), static_cast<size_t>(THREADS * DISTINCT * 3 - DISTINCT));
}

}  // namespace
