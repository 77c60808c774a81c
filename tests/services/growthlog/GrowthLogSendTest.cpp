// How records travel to the log service: one at a time, oldest first, each
// with its own key, four attempts a second apart per round, then a growing
// wait; refused records go, and nothing waits on the game's clock.
#include <gtest/gtest.h>

#include <set>

#include "GrowthLogTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "services/growthlog/GrowthLogRetry.h"

namespace ZembrantTest {
namespace {

using VexilFramework::Analytics::BackoffSchedule;
using VexilFramework::Analytics::ParseRetryAfter;

class GrowthLogSendTest : public GrowthLogTest {
protected:
    // The tests set this reading against NextRoundAt and against earlier readings, so waits are
    // measured without regard to the game's time scale.
    double Realtime() const { return Engine::Time::RealtimeSinceStartup(); }
    // Seconds of real time in whole frames of the default 60 a second.
    static int Frames(double seconds) { return static_cast<int>(seconds * 60.0) + 1; }
};

TEST_F(GrowthLogSendTest, ARecordIsPostedToTheServiceWithItsHeaders) {
    Initialized();
    LogNumbered(1);
    ASSERT_TRUE(StepUntilSeen(1));
    // Requests() returns a copy and auto copies the element out of it, so this stays valid while
    // later requests arrive.
    auto seen = _service.Requests()[0];
    EXPECT_EQ(seen.url, "https://logs.zembrant.test/log/composite");
    EXPECT_EQ(seen.Header("Content-Type"), "application/json");
    EXPECT_EQ(seen.Header("Authorization"), std::string("Bearer ") + TOKEN);
    EXPECT_FALSE(seen.Header("Idempotency-Key").empty());
    // The fake notes a request before it answers, so a request that has been seen can still have
    // its record in the queue. These steps let the answer come back.
    StepUntilAnswered([&] { return QueueCount() == 0; });
    EXPECT_EQ(QueueCount(), 0u) << "an accepted record leaves the queue";
    EXPECT_FALSE(Log().ContainsSubstring("[VEXIL] The log service")) << "a success is silent";
}

TEST_F(GrowthLogSendTest, RecordsGoOneAtATimeOldestFirstEachWithItsOwnKey) {
    Initialized();
    // All twenty are logged before a frame is stepped, so the sender has a full queue to choose
    // from and the order of sending means something.
    for (int seq = 1; seq <= 20; ++seq)
        LogNumbered(seq);
    ASSERT_TRUE(StepUntilSeen(20));
    auto requests = _service.Requests();
    std::set<std::string> keys;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(SeqOf(requests[static_cast<size_t>(i)].Json()), i + 1);
        keys.insert(requests[static_cast<size_t>(i)].Header("Idempotency-Key"));
    }
    // The set merges equal keys, so twenty entries mean that no two records shared one.
    EXPECT_EQ(keys.size(), 20u);
    EXPECT_EQ(_service.MostAtOnce(), 1);
}

TEST_F(GrowthLogSendTest, ARecordMadeBeforeInitialiseIsSentWithTheUserId) {
    LogNumbered(1);
    ASSERT_EQ(QueueCount(), 1u) << "queued at once";
    // The queued body has an empty Userid while the request below carries player-7, so the id is
    // put in after queueing.
    EXPECT_EQ(Engine::Json::parse(Client().Journal()->Oldest()->body).at("Userid"), "");
    Manager().Initialize("player-7");
    ASSERT_TRUE(StepUntilSeen(1));
    EXPECT_EQ(_service.Requests()[0].Json().at("Userid"), "player-7");
}

TEST_F(GrowthLogSendTest, OfflineRecordsWaitAndThenGoOldestFirstWithTheirOwnParameters) {
    // Set before the record is made, so that no frame runs with the fixture's reachable network
    // while the queue has something to send.
    Engine::Application::SetReachabilityForTests(Engine::Reachability::NotReachable);
    Initialized();
    for (int seq = 1; seq <= 3; ++seq)
        LogNumbered(seq);
    // Frames(10) is 10 * 60 + 1 = 601 frames, just over ten seconds.
    Step(Frames(10));
    EXPECT_EQ(_service.Count(), 0u);
    EXPECT_EQ(QueueCount(), 3u);
    Engine::Application::SetReachabilityForTests(Engine::Reachability::ViaCarrierData);
    ASSERT_TRUE(StepUntilSeen(3));
    auto requests = _service.Requests();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SeqOf(requests[static_cast<size_t>(i)].Json()), i + 1);
}

TEST_F(GrowthLogSendTest, AFailedRoundCostsFourRequestsASecondApartThenBacksOff) {
    // A default status is needed here: a script runs out and then answers 200, which would end the
    // failures.
    _service.SetDefaultStatus(503);
    Initialized();
    LogNumbered(1);
    std::vector<double> at;
    StepUntilAnswered([&] {
        // The predicate runs before each frame and stamps the requests that are new since the last
        // check. Two requests found in one check get the same time and fail the one-second test
        // below.
        while (at.size() < _service.Count())
            at.push_back(Realtime());
        return Client().FailedRounds() == 1;
    });
    ASSERT_EQ(at.size(), 4u);
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_GE(at[i] - at[i - 1], 1.0) << "attempt " << i + 1;
    EXPECT_EQ(QueueCount(), 1u) << "the record waits";
    double wait = Client().NextRoundAt() - Realtime();
    // The first wait lies between half of a 5 s ceiling and the ceiling itself. The 0.1 covers the
    // time that passes between the setting of the deadline and this reading.
    EXPECT_GE(wait, 2.5 - 0.1);
    EXPECT_LE(wait, 5.0);
    // Stops just short of the deadline: a wait of 3.0 s gives 181 - 2 = 179 frames, or about 2.98
    // s.
    Step(Frames(wait) - 2);
    EXPECT_EQ(_service.Count(), 4u) << "nothing is sent while backing off";
    _service.SetDefaultStatus(200);
    ASSERT_TRUE(StepUntilSeen(5));
    EXPECT_TRUE(StepUntilAnswered([&] { return QueueCount() == 0; }));
    EXPECT_EQ(Client().FailedRounds(), 0);
}

TEST_F(GrowthLogSendTest, RetryWaitsRunInRealTimeWhileTheGameIsPaused) {
    // Two failures, then the default 200, so the third attempt of the same round succeeds.
    _service.Script({500, 500});
    Initialized();
    LogNumbered(1);
    // Game time stands still from before the first attempt, so a retry gap counted in game time
    // would never end and the third request would not come.
    Engine::Time::SetTimeScale(0.0f);
    ASSERT_TRUE(StepUntilSeen(3));
    EXPECT_TRUE(StepUntilAnswered([&] { return QueueCount() == 0; }));
}

// The status is answered once; the flag tells whether that single answer must take the record out
// of the queue.
struct StatusCase {
    long status;
    bool dropped;
};

class GrowthLogRejectionTest : public GrowthLogSendTest,
                               public ::testing::WithParamInterface<StatusCase> {};

TEST_P(GrowthLogRejectionTest, OnlyAPermanentRefusalDropsTheRecordAtOnce) {
    // Only the first request gets the status under test. A second one gets 200, so a record that
    // is kept is accepted on its next try.
    _service.Script({GetParam().status});
    Initialized();
    LogNumbered(1);
    ASSERT_TRUE(StepUntilSeen(1));
    // Either outcome ends the wait: a dropped record empties the queue after one request, a kept
    // one leads to a second request.
    StepUntilAnswered([&] { return QueueCount() == 0 || _service.Count() >= 2; });
    std::string line = "[VEXIL] The log service refused a record with status " +
                       std::to_string(GetParam().status) + "; the record is dropped.";
    if (GetParam().dropped) {
        EXPECT_EQ(QueueCount(), 0u);
        EXPECT_EQ(_service.Count(), 1u) << "never tried again";
        EXPECT_TRUE(Log().Contains(line));
        // The body of a numbered record contains the quoted key, so finding it in a warning or
        // error would mean that the record's content had been logged.
        for (auto level : {Engine::LogLevel::Warning, Engine::LogLevel::Error}) {
            for (const std::string& text : Log().Texts(level))
                EXPECT_EQ(text.find("\"seq\""), std::string::npos) << "a body in: " << text;
        }
    } else {
        EXPECT_TRUE(StepUntilSeen(2)) << "tried again";
        EXPECT_FALSE(Log().Contains(line));
    }
}

// The status becomes the test's name, and GoogleTest needs unique names, so a status may be listed
// only once. Of the 4xx codes here, 408 and 429 keep the record.
INSTANTIATE_TEST_SUITE_P(Statuses, GrowthLogRejectionTest,
                         ::testing::Values(StatusCase{400, true}, StatusCase{401, true},
                                           StatusCase{403, true}, StatusCase{404, true},
                                           StatusCase{413, true}, StatusCase{408, false},
                                           StatusCase{429, false}, StatusCase{500, false},
                                           StatusCase{503, false}, StatusCase{0, false},
                                           StatusCase{302, false}),
                         [](const auto& info) { return std::to_string(info.param.status); });

TEST_F(GrowthLogSendTest, TooManyRequestsEndsTheRoundAndWaitsAsTheServiceAsks) {
    _service.Script({429});
    _service.SetRetryAfter("120");
    Initialized();
    LogNumbered(1);
    ASSERT_TRUE(StepUntilAnswered([&] { return Client().FailedRounds() == 1; }));
    EXPECT_EQ(_service.Count(), 1u) << "no more attempts in that round";
    double wait = Client().NextRoundAt() - Realtime();
    // The service's 120 s takes the place of the client's own first wait, which would be 5 s at
    // most.
    EXPECT_GE(wait, 119.9);
    EXPECT_LE(wait, 120.1);
}

TEST_F(GrowthLogSendTest, ARecordTheServiceKeepsFailingIsGivenUpAfterItsRounds) {
    _service.SetDefaultStatus(500);
    Initialized();
    // Taken by reference so that the changes reach the client. With one attempt a round, three
    // rounds are exactly three requests.
    auto& policy = Client().Policy();
    policy.attemptsPerRound = 1;
    policy.attemptGapSeconds = 0.0;
    policy.maxAnsweredRoundsPerRecord = 3;
    Client().SetBackoffSeed(1);
    LogNumbered(1);
    LogNumbered(2);
    Engine::Time::SetTimeScale(0.0f);  // no retention records meanwhile
    ASSERT_TRUE(StepUntilAnswered([&] { return QueueCount() == 1; }, std::chrono::seconds(20)));
    EXPECT_EQ(_service.Count(), 3u);
    EXPECT_TRUE(Log().Contains(
        "[VEXIL] The log service failed a record in 3 rounds (last status 500); the record is "
        "dropped."));
    // The last request still carries the first record: the second one is not sent past it while it
    // is being retried.
    EXPECT_EQ(SeqOf(_service.Requests().back().Json()), 1);
}

TEST_F(GrowthLogSendTest, NoAnswerAtAllNeverGivesARecordUp) {
    _service.SetDefaultStatus(0);
    Initialized();
    auto& policy = Client().Policy();
    policy.attemptsPerRound = 1;
    policy.attemptGapSeconds = 0.0;
    policy.maxAnsweredRoundsPerRecord = 2;
    LogNumbered(1);
    Engine::Time::SetTimeScale(0.0f);
    // Four failed rounds are twice the limit set above, so a record whose unanswered rounds
    // counted towards it would be gone by now.
    ASSERT_TRUE(
        StepUntilAnswered([&] { return Client().FailedRounds() >= 4; }, std::chrono::seconds(20)));
    EXPECT_EQ(QueueCount(), 1u);
}

TEST(BackoffScheduleTest, TheCeilingDoublesToItsCapAndTheJitterStaysUnder) {
    BackoffSchedule schedule(42, 5.0, 900.0);
    // The ceiling is 5 * 2^(round - 1), cut at 900: round 8 gives 640, and round 9 would give
    // 1280. The delay is drawn from the upper half, so round 3 waits at least 10 s and less than
    // 20 s.
    const double ceilings[] = {5, 10, 20, 40, 80, 160, 320, 640, 900, 900, 900};
    for (int round = 1; round <= 11; ++round) {
        double delay = schedule.NextDelay(round);
        double ceiling = ceilings[round - 1];
        EXPECT_EQ(schedule.Ceiling(round), ceiling) << round;
        EXPECT_GE(delay, ceiling * 0.5) << round;
        EXPECT_LT(delay, ceiling) << round;
    }
    EXPECT_EQ(schedule.Ceiling(1000), 900.0) << "no overflow far out";
}

TEST(BackoffScheduleTest, TheSameSeedGivesTheSameWaitsAndAnotherSeedOthers) {
    BackoffSchedule a(7, 5.0, 900.0), b(7, 5.0, 900.0), c(8, 5.0, 900.0);
    std::vector<double> first, second, third;
    for (int round = 1; round <= 8; ++round) {
        first.push_back(a.NextDelay(round));
        second.push_back(b.NextDelay(round));
        third.push_back(c.NextDelay(round));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);
}

TEST(RetryAfterTest, SecondsAndHttpDatesAreReadAndAnythingElseIsNot) {
    // The reference time is 08:00:00, so a date of 08:01:30 is 90 s ahead, and one of 07:00:00
    // counts as no wait.
    auto now = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1) + std::chrono::hours(8);
    EXPECT_EQ(ParseRetryAfter("120", now), 120.0);
    EXPECT_EQ(ParseRetryAfter(" 0 ", now), 0.0);
    EXPECT_EQ(ParseRetryAfter("Thu, 01 Jan 2026 08:01:30 GMT", now), 90.0);
    EXPECT_EQ(ParseRetryAfter("Thu, 01 Jan 2026 07:00:00 GMT", now), 0.0) << "a past date";
    // No value is not the same as 0: a zero asks for no wait, while these texts give nothing to go
    // by. The long row of nines is too big for a 64-bit integer.
    for (const char* bad : {"", "-5", "1.5", "soon", "Thu, 32 Jan 2026 08:01:30 GMT",
                            "Thu, 01 Foo 2026 08:01:30 GMT", "99999999999999999999999"})
        EXPECT_EQ(ParseRetryAfter(bad, now), std::nullopt) << bad;
}

}  // namespace
}  // namespace ZembrantTest
