/*
 * Starts a game from a hand-written save under a fake clock and checks what DateTimeManager does
 * to stamina, the daily counters and the stored login. The usual path is to write the file, move
 * the clock, load the game and call Initialize, which credits the time away, starts the one-second
 * countdown loop and records the login. After that RunFor lets frames pass, while Suspend moves
 * the clock without any. The time away is the gap between the stored date and the clock at the
 * start, so the order of these steps decides the result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/data/DateText.h"
#include "game/data/DateTimeManager.h"
#include "tests/game/data/SaveTestSupport.h"

namespace SaveTests {
namespace {

using namespace std::chrono_literals;
using Quarn::Data::DateTimeManager;
using Vexil::Mendro::ECurrency;

class StaminaClock : public SaveTest {
protected:
    // These shortcuts fetch their object at each call, so they still reach the current records in
    // a test that runs StartGame twice.
    static DateTimeManager& Clock() { return DateTimeManager::Instance(); }
    static Quarn::Data::CurrencyData& Currency() { return Save().CurrencyData(); }
    static Quarn::Data::TimeData& Time() { return Save().TimeData(); }

    // A save last written at the fake clock's start, then `offline` later.
    void SavedThenAway(int stamina, int secondsLeft, std::chrono::milliseconds offline) {
        Engine::Json file = Engine::Json::parse(R"({"stage_level":1})");
        file["stamina"] = stamina;
        file["StaminaTime"] = secondsLeft;
        file["last_login_date"] = "2026-01-01 00:00:00";
        file["ArtifactRewardCount"] = 1;
        // This key holds what StaminaFreeCount() returns. The countdown that StaminaRecoveryTime()
        // returns is stored under StaminaTime instead.
        file["StaminaRecoveryTime"] = 0;
        file["StaminaBuyCount"] = 2;
        WriteSave(file.dump());
        // The clock moves after the date is written and before the game loads, so the start finds
        // a login exactly `offline` old.
        Engine::Clock::Advance(offline);
        StartGame();
    }
    // No frame runs between leaving and returning, so the time away can be credited from the clock
    // alone. Resume and regained focus both arrive afterwards, and together they must credit it
    // once.
    static void Suspend(std::chrono::milliseconds away) {
        Engine::Runtime::DeliverFocus(false);
        Engine::Runtime::DeliverPause(true);
        Engine::Clock::Advance(away);
        Engine::Runtime::DeliverPause(false);
        Engine::Runtime::DeliverFocus(true);
    }
};

struct OfflineCase {
    const char* name;
    int stamina;
    int secondsLeft;
    std::chrono::milliseconds offline;
    int gain;
    int left;
};

class OfflineRecovery : public StaminaClock, public ::testing::WithParamInterface<OfflineCase> {};

// The static calculation is checked first, on plain arguments, then the same case through
// Initialize. With 3 stamina, 100 s left and 1350 s away, the first point takes 100 s, two more
// take 600 s each and 50 s run into the next interval: 3 points gained and 550 s left.
TEST_P(OfflineRecovery, CreditsTheTimeAwayAtStart) {
    const OfflineCase& c = GetParam();
    SavedThenAway(c.stamina, c.secondsLeft, c.offline);
    float elapsed = std::chrono::duration<float>(c.offline).count();
    EXPECT_EQ(
        DateTimeManager::RecoverStamina(elapsed, c.stamina, c.secondsLeft, STAMINA_MAX, INTERVAL),
        std::make_pair(c.gain, c.left))
        << c.name;

    Clock().Initialize();
    EXPECT_EQ(Currency().Stamina(), c.stamina + c.gain) << c.name;
    // Full stamina waits a whole interval; short stamina has the loop take its
    // first second off at once.
    int expectedLeft = Currency().Stamina() < STAMINA_MAX ? c.left - 1 : INTERVAL;
    EXPECT_EQ(Time().StaminaRecoveryTime(), expectedLeft) << c.name;
}

// Time away is rounded to whole seconds, a half going to the even one: 2.5 s counts as 2 and
// leaves 98, 3.5 s counts as 4 and leaves 96. The limit of one interval applies after the
// subtraction: 5000 less 10 is 4990, which is then cut to 600 and not to 590.
INSTANTIATE_TEST_SUITE_P(
    Table, OfflineRecovery,
    ::testing::Values(OfflineCase{"first point on the way", 3, 100, 150s, 1, 550},
                      OfflineCase{"three points", 3, 100, 1350s, 3, 550},
                      OfflineCase{"not yet", 3, 100, 50s, 0, 50},
                      OfflineCase{"capped at the maximum", 9, 100, 24h, 1, 100},
                      OfflineCase{"already full", STAMINA_MAX, 100, 24h, 0, INTERVAL},
                      OfflineCase{"a half rounds to even down", 3, 100, 2500ms, 0, 98},
                      OfflineCase{"a half rounds to even up", 3, 100, 3500ms, 0, 96},
                      OfflineCase{"exactly on the point", 3, 100, 100s, 1, INTERVAL},
                      // A countdown longer than one interval (an older file) is held to one.
                      OfflineCase{"stored countdown too long", 3, 5000, 10s, 0, INTERVAL}),
    [](const auto& info) {
        // Test names cannot hold spaces, so "not yet" becomes "not_yet". The cast matters because
        // isalnum is undefined for negative char values.
        std::string name = info.param.name;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// A stored date ahead of the clock gives a negative time away, which has to count as zero. Taking
// -3600 off 100 would otherwise leave a countdown of 3700 s.
TEST_F(StaminaClock, AClockSetBackNeverLengthensTheCountdown) {
    Engine::Json file = Engine::Json::parse(R"({"stamina":3,"StaminaTime":100})");
    file["last_login_date"] = "2026-01-01 01:00:00";  // an hour after "now"
    WriteSave(file.dump());
    StartGame();
    EXPECT_EQ(DateTimeManager::RecoverStamina(-3600.0f, 3, 100, STAMINA_MAX, INTERVAL),
              std::make_pair(0, 100));
    Clock().Initialize();
    EXPECT_LE(Time().StaminaRecoveryTime(), INTERVAL);
    EXPECT_EQ(Currency().Stamina(), 3);
}

// With full stamina there is no point to credit, yet Initialize still raises the change event once
// and writes the file.
TEST_F(StaminaClock, AFullStartStillRewritesTheFile) {
    StartGame();
    CountWrites();
    // Handlers outlive the test body: the game quits after it.
    auto heard = std::make_shared<int>(0);
    Quarn::Data::CurrencyData::OnStaminaChangeEvent().Add([heard] { ++*heard; });
    Clock().Initialize();
    EXPECT_EQ(*heard, 1);
    EXPECT_GE(Writes(), 1);
    EXPECT_EQ(Time().StaminaRecoveryTime(), INTERVAL);
}

TEST_F(StaminaClock, TheLoopAddsAPointEachIntervalUntilFull) {
    // The start takes 3 down to 2 at once. The ticks at 1 s and 2 s then reach zero, so after 2.5
    // s the ninth point is in and a full countdown is set. The extra half second keeps each check
    // clear of a tick.
    SavedThenAway(8, 3, 0s);
    Clock().Initialize();
    EXPECT_EQ(Time().StaminaRecoveryTime(), 2);
    RunFor(2.5);
    EXPECT_EQ(Currency().Stamina(), 9);
    EXPECT_EQ(Time().StaminaRecoveryTime(), INTERVAL);
    RunFor(INTERVAL + 5.0);
    EXPECT_EQ(Currency().Stamina(), STAMINA_MAX);
    RunFor(INTERVAL + 5.0);
    EXPECT_EQ(Currency().Stamina(), STAMINA_MAX);
}

// The clock's start and each of its steps change several records; each is
// one rewrite of the file, with all of its changes.
TEST_F(StaminaClock, TheStartAndEachRecoveryStepRewriteTheFileOnce) {
    // The 60 s away use up the 30 s left, which gives one point, and go 30 s into the next
    // interval. The date also changes, so three kinds of change fall into one start.
    Engine::Json file = Engine::Json::parse(R"({"stamina":7,"StaminaTime":30})");
    file["last_login_date"] = "2025-12-31 23:59:00";  // yesterday, a minute ago
    WriteSave(file.dump());
    StartGame();
    CountWrites();
    Clock().Initialize();  // a new day, the offline point, the login
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(ReadSave()["stamina"], 8);
    EXPECT_EQ(ReadSave()["StaminaBuyCount"], Quarn::Data::TimeData::DAILY_STAMINA_BUY_COUNT);

    CountWrites();
    // The countdown stands at 569 here: 570 after the time away, less the second taken at the
    // start. The ticks on the way to the point must not write the file, or the count would be far
    // above one.
    RunFor(Time().StaminaRecoveryTime() + 0.5);
    EXPECT_EQ(Writes(), 1) << "the point and the new countdown together";
    EXPECT_EQ(ReadSave()["stamina"], 9);
    EXPECT_EQ(ReadSave()["StaminaTime"], INTERVAL);
}

TEST_F(StaminaClock, RestartingTheLoopTakesASecondOffEachTime) {
    SavedThenAway(3, 300, 0s);
    Clock().Initialize();
    EXPECT_EQ(Time().StaminaRecoveryTime(), 299);
    // Each restart takes its first second at once, so 299 becomes 298 and then 297. If the two
    // replaced loops still ran, the next second would take off three.
    Clock().StartStaminaRecovery();
    Clock().StartStaminaRecovery();
    EXPECT_EQ(Time().StaminaRecoveryTime(), 297);
    RunFor(1.5);
    // Only the newest loop counts.
    EXPECT_EQ(Time().StaminaRecoveryTime(), 296);
}

TEST_F(StaminaClock, ADayChangeBetweenStartsResetsTheDailyCounters) {
    SavedThenAway(3, 100, 24h);
    Save().UserData().SaveDailyPlayTime(50);
    Clock().Initialize();
    // False is the answer after a start that found a new day, and true after one on the same day,
    // even though Initialize has run by then.
    EXPECT_FALSE(Clock().CheckDailyLogin());
    EXPECT_EQ(Time().ArtifactRewardCount(), 2);
    EXPECT_EQ(Time().StaminaFreeCount(), 3);
    EXPECT_EQ(Time().StaminaBuyCount(), 3);
    EXPECT_EQ(Save().UserData().DailyPlayTime(), 0);
}

TEST_F(StaminaClock, TheSameDayKeepsTheDailyCounters) {
    SavedThenAway(3, 100, 23h);
    Clock().Initialize();
    EXPECT_TRUE(Clock().CheckDailyLogin());
    EXPECT_EQ(Time().ArtifactRewardCount(), 1);
    EXPECT_EQ(Time().StaminaFreeCount(), 0);
}

TEST_F(StaminaClock, AGameLeftRunningIntoANewDayResetsOnFocusAndResume) {
    SavedThenAway(STAMINA_MAX, 100, 23h + 59min);
    {
        // A local manager stands in for one run of the game. It is gone at the end of the block,
        // so the next start is judged from the file and not from what this object remembers.
        DateTimeManager running;
        running.Initialize();
        Time().FreeEnergyCountDecrease();
        // Two minutes on from 23:59 is 00:01 of the next day. Losing focus is enough to notice it,
        // and the reset reaches the file at once.
        Engine::Clock::Advance(2min);
        Engine::Runtime::DeliverFocus(false);
        EXPECT_EQ(Time().StaminaFreeCount(), 3);
        EXPECT_EQ(ReadSave()["StaminaRecoveryTime"], 3);
        // Later the same day nothing resets again, in this run...
        Time().FreeEnergyCountDecrease();
        Suspend(1h);
        EXPECT_EQ(Time().StaminaFreeCount(), 2);
    }
    // ...nor at the next start.
    StartGame();
    DateTimeManager next;
    next.Initialize();
    EXPECT_TRUE(next.CheckDailyLogin());
    EXPECT_EQ(Time().StaminaFreeCount(), 2);
}

TEST_F(StaminaClock, ADayChangeSeenOnlyByTheRunningClockIsNotLostToAKill) {
    // The run starts at 23:59:58 and 3.5 s later stands at 00:00:01.5. The coin change is then the
    // save that must carry the new day's counters and login date.
    SavedThenAway(STAMINA_MAX, 100, 23h + 59min + 58s);
    DateTimeManager running;
    running.Initialize();
    Time().FreeEnergyCountDecrease();
    // Past midnight with no pause or focus change; then a save.
    RunFor(3.5);
    Currency().ChangeCurrency(ECurrency::Coin, 1);
    EXPECT_EQ(ReadSave()["StaminaRecoveryTime"], 3);
    EXPECT_EQ(ReadSave()["last_login_date"], "2026-01-02 00:00:01");
}

TEST_F(StaminaClock, TimeSuspendedInTheBackgroundCountsOnResume) {
    SavedThenAway(3, 100, 0s);
    Clock().Initialize();
    RunFor(10.0);
    int before = Time().StaminaRecoveryTime();
    // The rest of the countdown gives one point and a whole interval a second, with 30 s over.
    // Unlike a start, a resume takes no extra second off at once, so exactly INTERVAL - 30 is
    // left.
    Suspend(std::chrono::seconds(before + INTERVAL + 30));
    EXPECT_EQ(Currency().Stamina(), 5);
    EXPECT_EQ(Time().StaminaRecoveryTime(), INTERVAL - 30);
    // Counting goes on from there, once a second.
    RunFor(1.5);
    EXPECT_EQ(Time().StaminaRecoveryTime(), INTERVAL - 31);
}

TEST_F(StaminaClock, NoStaminaRecoversWhileSuspendedEvenIfFramesRun) {
    SavedThenAway(3, 100, 0s);
    Clock().Initialize();
    Engine::Runtime::DeliverPause(true);
    RunFor(20.0);
    EXPECT_EQ(Time().StaminaRecoveryTime(), 99);
    Engine::Runtime::DeliverPause(false);
    // The 20 s pass once, on resume.
    EXPECT_EQ(Time().StaminaRecoveryTime(), 79);
}

TEST_F(StaminaClock, PlayTimeIsPassedOnAndItsTotalFollowsRealPlay) {
    StartGame();
    Clock().Initialize();
    ASSERT_NE(Engine::World::Find("PlayTimeUpdater"), nullptr);
    auto heard = std::make_shared<int>(0);                     // the game quits after the test body
    Clock().OnUserPlayTimeUpdated.Add([heard] { ++*heard; });  // after start-up
    Step(200);                                                 // 10 s of play
    Engine::Runtime::DeliverPause(true);
    EXPECT_EQ(*heard, 1);
    EXPECT_EQ(Clock().PlayTime(), 10);
    EXPECT_EQ(Save().UserData().TotalPlayTime(), 10);
    Engine::Runtime::DeliverPause(false);
    // The stretches of 10 s and 4.95 s make 14.95 s, stored as 15. Adding the running total of the
    // second save to the first would give about 25.
    Step(100);  // the first frame after a resume is not counted: 4.95 s
    Engine::Runtime::DeliverPause(true);
    EXPECT_EQ(*heard, 2);
    // The stored total is the real play time, not the sum of running totals.
    EXPECT_EQ(Save().UserData().TotalPlayTime(), 15);
    EXPECT_EQ(ReadSave()["total_play_time"], 15);
    EXPECT_EQ(Save().UserData().DailyPlayTime(), 15);
}

TEST_F(StaminaClock, ALoginIsStoredAtStart) {
    SavedThenAway(3, 100, 90min);
    Clock().Initialize();
    EXPECT_EQ(ReadSave()["last_login_date"], "2026-01-01 01:30:00");
}

}  // namespace
}  // namespace SaveTests
