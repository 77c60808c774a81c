// The retention log: one "playtime" record per 30 s of game time, counted
// by a timer that lasts across runs of the same application version and
// stops once 7200 s are counted.
#include <gtest/gtest.h>

#include <algorithm>

#include "GrowthLogTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace ZembrantTest {
namespace {

class GrowthLogRetentionTest : public GrowthLogTest {
protected:
    // Two frames a second: half seconds add up exactly, so the timer's
    // totals are whole multiples of 30 and the count does not hang on
    // rounding.
    static constexpr int FPS = 2;

    void SetUp() override {
        GrowthLogTest::SetUp();
        Engine::Application::SetTargetFrameRate(FPS);
    }

    // Plays `seconds` of game time with the growth log started as the game
    // starts it, and waits for the records to arrive.
    void Play(int seconds) {
        Manager();
        Step(seconds * FPS);
        StepUntilAnswered([&] { return QueueCount() == 0; });
    }

    std::vector<int> PlaytimeTotals() const {
        std::vector<int> totals;
        for (const auto& seen : _service.Requests()) {
            Engine::Json record = seen.Json();
            if (record.at("EventName") == "playtime")
                totals.push_back(
                    std::stoi(record.at("EventParams").at("totalPlayTime").get<std::string>()));
        }
        return totals;
    }

    static std::vector<int> Every30(int from, int to) {
        std::vector<int> totals;
        for (int total = from; total <= to; total += 30)
            totals.push_back(total);
        return totals;
    }

    void RestartAs(const std::string& version) {
        Restart([&](Engine::RuntimeConfig& config) { config.version = version; });
        Engine::Application::SetReachabilityForTests(Engine::Reachability::ViaLocalNetwork);
        Engine::Application::SetTargetFrameRate(FPS);
        SetEndpoint(HOST);
    }
};

// The frame that brings the total to 7200 stops the timer before its end
// callback, so the last record carries 7170: 239 records per version.
TEST_F(GrowthLogRetentionTest, TwoHoursOfPlaySendARecordEvery30SecondsThenStop) {
    Play(7200 + 120);
    EXPECT_EQ(PlaytimeTotals(), Every30(30, 7170));
    EXPECT_TRUE(Log().Contains("[VEXIL] RetentionLog Start."));
}

TEST_F(GrowthLogRetentionTest, ARestartOfTheSameVersionGoesOnFromItsTotal) {
    Play(3600);
    EXPECT_EQ(PlaytimeTotals(), Every30(30, 3600));
    RestartAs("0.1.0");
    Play(3600 + 120);
    EXPECT_EQ(PlaytimeTotals(), Every30(30, 7170));
}

TEST_F(GrowthLogRetentionTest, AnotherVersionCountsAfresh) {
    Play(600);
    RestartAs("0.2.0");
    Play(90);
    std::vector<int> expected = Every30(30, 600);
    for (int total : Every30(30, 90))
        expected.push_back(total);
    EXPECT_EQ(PlaytimeTotals(), expected);
}

TEST_F(GrowthLogRetentionTest, StartingBeforeInitialiseOnlyAsksForItAndASecondStartDoesNothing) {
    Manager().OnStartRetentionLog(30, 5, 7200);
    EXPECT_TRUE(Log().Contains("[VEXIL] 초기화 함수를 먼저 실행해주세요."));
    EXPECT_FALSE(Manager().IsRetentionStarted());
    Initialized().OnStartRetentionLog(30, 5, 7200);
    Manager().OnStartRetentionLog(30, 5, 7200);
    Step(2);  // the component's own start makes both calls again
    auto lines = Log().Texts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[VEXIL] RetentionLog Start."), 1);
}

TEST_F(GrowthLogRetentionTest, TheTimerCountsGameTimeNotTimeWhileTheGameIsPaused) {
    Manager();
    Step(20 * FPS);
    Engine::Time::SetTimeScale(0.0f);
    Step(60 * FPS);
    Engine::Time::SetTimeScale(1.0f);
    Step(9 * FPS);
    StepUntilAnswered([&] { return QueueCount() == 0; });
    EXPECT_TRUE(PlaytimeTotals().empty());
    Step(2 * FPS);
    StepUntilAnswered([&] { return QueueCount() == 0 && !PlaytimeTotals().empty(); });
    EXPECT_EQ(PlaytimeTotals(), std::vector<int>{30});
}

TEST_F(GrowthLogRetentionTest, TotalPlayTimeIsTheTimersTotal) {
    EXPECT_EQ(Manager().TotalPlayTime(), 0.0f);
    Step(45 * FPS);
    EXPECT_NEAR(Manager().TotalPlayTime(), 45.0f, 1.0f);
}

}  // namespace
}  // namespace ZembrantTest
