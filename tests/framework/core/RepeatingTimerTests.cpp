/*
 * Drives the timer manager frame by frame and checks counting, callbacks, saving and restoring.
 * Frames last half a second, and tests stretch them with the time scale to cross a duration, save
 * interval or maximum in a few steps. Timers are kept in timers.json in the data folder, which
 * tests either let the manager write or fill by hand before calling Init. Pauses are simulated by
 * delivering pause events and moving the fake clock, because realtime timers count that gap and
 * game-time timers do not.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "framework/core/IsoDateTime.h"
#include "framework/core/VexilTimerLogicManager.h"
#include "support/EngineTest.h"

namespace {

using VexilFramework::Util::TimerState;
using TimerPtr = VexilTimerLogicManager::TimerPtr;

// Counts callback runs in two members that the timers reach through a captured this pointer.
class RepeatingTimers : public ZembrantTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Frames of half a second; the time scale stretches game-time frames.
        Engine::Application::SetTargetFrameRate(2);
    }

    VexilTimerLogicManager& Manager() { return *VexilTimerLogicManager::Instance(); }

    // Both callbacks only count, so a timer made here does not write the file at its save
    // interval; tests that need the file call SaveAll or deliver a runtime event. A maxSeconds of
    // zero means no limit.
    TimerPtr AddCounting(const std::string& id, float duration, int saveInterval = 5,
                         int maxSeconds = 0, bool realtime = false) {
        TimerInfo info;
        info.TimerId = id;
        info.DurationSeconds = duration;
        info.SaveInterval = saveInterval;
        info.MaxSeconds = maxSeconds;
        info.UseRealtime = realtime;
        info.OnTimerEnd = [this] { ++ends; };
        info.OnSaveRequest = [this] { ++saves; };
        return Manager().AddTimer(info);
    }

    void WriteTimerFile(const std::string& text) {
        std::ofstream(DataDir() / "timers.json", std::ios::binary) << text;
    }
    // The marker keeps a file that was never written apart from one that is empty.
    std::string TimerFile() {
        return Engine::Files::ReadText(DataDir() / "timers.json").value_or("<none>");
    }

    // Builds the text through the real serializer, so it follows the saved format. Duration 30 s,
    // interval 5 s and the start time are fixed; a test that needs other values adds the timer
    // again or writes the JSON by hand.
    static std::string StateJson(const std::string& id, const std::string& version, float total,
                                 float elapsed, bool running, bool realtime = false) {
        TimerState state;
        state.TimerId = id;
        state.Version = version;
        state.TotalSeconds = total;
        state.ElapsedSeconds = elapsed;
        state.IsRunning = running;
        state.UseRealtime = realtime;
        state.DurationSeconds = 30.0f;
        state.SaveInterval = 5;
        state.StartTime = ZembrantTest::FakeEpoch();
        return Engine::Json(state).dump();
    }

    int ends = 0;
    int saves = 0;
};

TEST_F(RepeatingTimers, EndRunsOnTheFrameThatReachesTheDurationThenCountsAgain) {
    TimerPtr timer = AddCounting("t", 30.0f, 1000);
    timer->Start();
    // 59 frames of 0.5 s give 29.5 s, still short of the end. The 60th reaches 30 s, runs the
    // callback and sets the count back to zero in the same frame.
    Step(59);
    EXPECT_EQ(ends, 0);
    EXPECT_FLOAT_EQ(timer->ElapsedSeconds(), 29.5f);
    Step(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(timer->ElapsedSeconds(), 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(timer->ElapsedSeconds(), 0.5f);
}

TEST_F(RepeatingTimers, OneLongFrameEndsOnceAndDropsTheExcess) {
    TimerPtr timer = AddCounting("t", 30.0f, 1000);
    timer->Start();
    // 75 s would cover the 30 s duration twice, yet the callback runs once and the 45 s beyond it
    // are dropped from the elapsed count. The total still keeps all 75 s.
    Engine::Time::SetTimeScale(150.0f);  // one frame of 75 s
    Step(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(timer->ElapsedSeconds(), 0.0f);
    EXPECT_FLOAT_EQ(timer->ToState().TotalSeconds, 75.0f);
}

TEST_F(RepeatingTimers, SaveIntervalCarriesTheRemainder) {
    TimerPtr timer = AddCounting("t", 1000.0f, 5);
    timer->Start();
    // The save count behaves differently from the duration: what exceeds the interval is kept. The
    // third frame reaches 6 s, saves and carries 1 s, so two more frames reach 5 s again.
    Engine::Time::SetTimeScale(4.0f);  // frames of 2 s
    Step(2);
    EXPECT_EQ(saves, 0);
    Step(1);
    EXPECT_EQ(saves, 1) << "6 s: one save, 1 s carried";
    Step(1);
    EXPECT_EQ(saves, 1);
    Step(1);
    EXPECT_EQ(saves, 2) << "1 + 2 + 2 reaches 5 again";
}

TEST_F(RepeatingTimers, ReachingTheMaximumStopsForGoodWithoutCallbacks) {
    TimerPtr timer = AddCounting("t", 30.0f, 5, 7200);
    TimerState state = timer->ToState();
    // The single frame of 5 s lifts the total to 7201 and passes the 7200 maximum. It would also
    // bring the elapsed time to 34 of 30 s and complete a save interval, so the zero counts show
    // that the maximum is tested before either callback.
    state.TotalSeconds = 7196.0f;
    state.ElapsedSeconds = 29.0f;
    timer->LoadState(state);
    timer->Start();
    Engine::Time::SetTimeScale(10.0f);  // one frame of 5 s
    Step(1);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(saves, 0);
    // The total is still past the maximum, so another Start has no effect.
    timer->Start();
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(RepeatingTimers, FirstAdvanceAfterStartCountsFromTheApplicationStart) {
    TimerPtr timer = AddCounting("t", 1000.0f, 1000);
    // These four frames pass before Start, yet their 2 s are counted with the first running frame
    // of 0.5 s, which gives 2.5 s.
    Step(4);
    timer->Start();
    Step(1);
    EXPECT_FLOAT_EQ(timer->ElapsedSeconds(), 2.5f);
}

TEST_F(RepeatingTimers, MissingIdIsAnErrorAndGivesNoTimer) {
    // The id stays empty, which is refused with one error line and a null pointer.
    TimerInfo info;
    EXPECT_EQ(Manager().AddTimer(info), nullptr);
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Error),
              std::vector<std::string>{"[VEXIL] TimerId는 필수입니다."});
}

TEST_F(RepeatingTimers, NewTimerStartsNowAndRemovedTimerIsNeitherAdvancedNorSaved) {
    TimerPtr timer = AddCounting("t", 30.0f, 1000);
    EXPECT_EQ(timer->StartTime(), ZembrantTest::FakeEpoch());
    EXPECT_EQ(Manager().GetTimer("t"), timer);
    timer->Start();
    // The local pointer keeps the object alive after the manager has let go of it, so the test can
    // see that later frames no longer advance it.
    Manager().RemoveTimer("t");
    Step(2);
    EXPECT_FLOAT_EQ(timer->ElapsedSeconds(), 0.0f);
    EXPECT_EQ(Manager().GetTimer("t"), nullptr);
    Manager().SaveAll();
    EXPECT_EQ(TimerFile(), "[]");
}

TEST_F(RepeatingTimers, FileHoldsEveryTimerInItsSavedForm) {
    TimerPtr timer = AddCounting("VexilRetentionLog", 30.0f, 5, 7200);
    timer->Start();
    // One frame of 5 s and one of 0.1 s make 5.1 s. The number must appear in the file as 5.1,
    // without the extra digits a float shows when widened to double.
    Engine::Time::SetTimeScale(10.0f);
    Step(1);
    Engine::Time::SetTimeScale(0.2f);
    Step(1);  // 0.1 s more
    Manager().SaveAll();
    // Comparing the whole text fixes key names, key order and indentation. The 7200 maximum is not
    // part of the saved form, so it has to be supplied again through AddTimer after a restart.
    EXPECT_EQ(TimerFile(),
              "[\n"
              "  {\n"
              "    \"TimerId\": \"VexilRetentionLog\",\n"
              "    \"StartTime\": \"2026-01-01T00:00:00Z\",\n"
              "    \"UseRealtime\": false,\n"
              "    \"TotalSeconds\": 5.1,\n"
              "    \"SaveInterval\": 5,\n"
              "    \"Version\": \"0.1.0\",\n"
              "    \"ElapsedSeconds\": 5.1,\n"
              "    \"IsRunning\": true,\n"
              "    \"DurationSeconds\": 30.0\n"
              "  }\n"
              "]");
}

TEST_F(RepeatingTimers, SavesOnPauseResumeAndQuit) {
    AddCounting("t", 30.0f, 1000);
    Engine::Runtime::DeliverPause(true);
    EXPECT_NE(TimerFile().find("\"t\""), std::string::npos);
    // Removing the file before each following event makes that event prove its own save, rather
    // than finding the file left by the one before.
    std::filesystem::remove(DataDir() / "timers.json");
    Engine::Runtime::DeliverPause(false);
    EXPECT_NE(TimerFile().find("\"t\""), std::string::npos);
    std::filesystem::remove(DataDir() / "timers.json");
    Engine::Runtime::DeliverQuit();
    EXPECT_NE(TimerFile().find("\"t\""), std::string::npos);
}

TEST_F(RepeatingTimers, DefaultSaveRequestWritesTheFile) {
    TimerInfo info;
    info.TimerId = "t";
    info.DurationSeconds = 100.0f;
    // No save callback is set, so the timer falls back to writing the file. Nine frames stop at
    // 4.5 s, and the tenth reaches the default interval of 5 s.
    Manager().AddTimer(info)->Start();
    Step(9);
    EXPECT_EQ(TimerFile(), "<none>");
    Step(1);
    EXPECT_NE(TimerFile().find("\"TotalSeconds\": 5.0"), std::string::npos) << TimerFile();
}

TEST_F(RepeatingTimers, RestoredTimerKeepsItsCountsAndTakesTheNewSettings) {
    WriteTimerFile("[" + StateJson("t", "0.1.0", 40.0f, 10.0f, true) + "]");
    Manager().Init();
    TimerPtr restored = Manager().GetTimer("t");
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->StartTime(), ZembrantTest::FakeEpoch());

    // Adding an id that was restored returns the same object. Its running flag, elapsed 10 s and
    // total 40 s survive, while duration, interval, maximum and callbacks come from the new
    // request.
    TimerPtr added = AddCounting("t", 12.0f, 1000, 9000);
    EXPECT_EQ(added, restored);
    EXPECT_TRUE(added->IsRunning());
    EXPECT_FLOAT_EQ(added->ElapsedSeconds(), 10.0f);
    EXPECT_FLOAT_EQ(added->ToState().TotalSeconds, 40.0f);
    EXPECT_FLOAT_EQ(added->DurationSeconds(), 12.0f);
    // One frame of 2 s takes the elapsed time from 10 to 12 s, which ends the timer under the new
    // duration but would not under the saved 30 s.
    Engine::Time::SetTimeScale(4.0f);
    Step(1);
    EXPECT_EQ(ends, 1) << "the new duration and callback apply";
}

TEST_F(RepeatingTimers, TimersOfAnotherVersionOrNoVersionAreIgnored) {
    // The version must match exactly: even a trailing space makes a timer foreign. Such timers are
    // skipped one by one and without a log line, so the last entry still loads.
    WriteTimerFile("[" + StateJson("old", "0.0.9", 1, 1, true) + "," +
                   StateJson("blank", "", 1, 1, true) + "," +
                   StateJson("case", "0.1.0 ", 1, 1, true) + "," +
                   StateJson("same", "0.1.0", 1, 1, true) + "]");
    Manager().Init();
    EXPECT_EQ(Manager().GetTimer("old"), nullptr);
    EXPECT_EQ(Manager().GetTimer("blank"), nullptr);
    EXPECT_EQ(Manager().GetTimer("case"), nullptr);
    EXPECT_NE(Manager().GetTimer("same"), nullptr);
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(RepeatingTimers, ReadingAcceptsKeysInAnyOrderAndAbsentKeys) {
    // Absent keys keep their defaults, so the timer comes back stopped. The elapsed time is
    // written as a whole number and must still be accepted for a float field.
    WriteTimerFile(R"([{"Version": "0.1.0", "ElapsedSeconds": 3, "TimerId": "t",
                        "StartTime": "2026-01-02T03:04:05.25Z"}])");
    Manager().Init();
    TimerPtr timer = Manager().GetTimer("t");
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->ElapsedSeconds(), 3.0f);
    EXPECT_FALSE(timer->IsRunning());
    // The time lies one day, 3 h, 4 min and 5 s after the epoch: 86400 + 10800 + 240 + 5 = 97445
    // s, plus the quarter second.
    EXPECT_EQ(timer->StartTime(), ZembrantTest::FakeEpoch() + std::chrono::seconds(97445) +
                                      std::chrono::milliseconds(250));
}

TEST_F(RepeatingTimers, UnreadableFileCountsAsNoFileAndIsNamedInAWarning) {
    // Creates the manager before the loop, so that nothing its creation may log falls into the
    // first round's count of warnings.
    Manager();
    // One bad entry spoils the whole file. The cases cover torn text, an object in place of the
    // list, wrong value types, an empty file and values out of range: -2147483649 is one below the
    // smallest 32-bit int, 1e39 exceeds the largest float of about 3.4e38, and the years 9999 and
    // 1500 lie outside what a 64-bit nanosecond count from 1970 can hold.
    for (const char* damaged :
         {"[{\"TimerId\": \"t\", \"Versi", "{\"TimerId\": \"t\"}",
          "[{\"TimerId\": \"t\", \"TotalSeconds\": \"many\"}]",
          "[{\"TimerId\": \"t\", \"StartTime\": \"yesterday\"}]", "",
          // Numbers and times beyond what their fields hold.
          "[{\"TimerId\": \"t\", \"SaveInterval\": 1e20}]",
          "[{\"TimerId\": \"t\", \"SaveInterval\": -2147483649}]",
          "[{\"TimerId\": \"t\", \"TotalSeconds\": 1e39}]",
          "[{\"TimerId\": \"t\", \"DurationSeconds\": -1e300}]",
          "[{\"TimerId\": \"t\", \"StartTime\": \"9999-12-31T23:59:59Z\"}]",
          "[{\"TimerId\": \"t\", \"StartTime\": \"1500-01-01T00:00:00Z\"}]"}) {
        SCOPED_TRACE(damaged);
        Log().Clear();
        WriteTimerFile(damaged);
        EXPECT_NO_THROW(Manager().Init());
        EXPECT_EQ(Manager().GetTimer("t"), nullptr);
        auto warnings = Log().Texts(Engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("timers.json"), std::string::npos) << warnings[0];
    }
    // After all the damaged files, a normal save and load must work again without a warning.
    AddCounting("t", 30.0f);
    Manager().SaveAll();
    Log().Clear();
    Manager().Init();
    EXPECT_NE(Manager().GetTimer("t"), nullptr);
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(RepeatingTimers, NumbersAndTimesAtTheEdgeOfTheirFieldsLoad) {
    // The counterpart of the range errors above: the smallest 32-bit int, values just inside the
    // float range, and the last whole second that a 64-bit nanosecond count from 1970 can express.
    WriteTimerFile(R"([{"Version": "0.1.0", "TimerId": "t", "SaveInterval": -2147483648,
                        "TotalSeconds": 3.4e38, "ElapsedSeconds": -3.4e38,
                        "StartTime": "2262-04-11T23:47:16Z"}])");
    Manager().Init();
    TimerPtr timer = Manager().GetTimer("t");
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->ToState().TotalSeconds, 3.4e38f);
    EXPECT_EQ(timer->ToState().SaveInterval, INT_MIN);
    EXPECT_EQ(VexilFramework::Core::FormatIsoUtc(timer->StartTime()), "2262-04-11T23:47:16Z");
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(RepeatingTimers, RealtimePauseThatCrossesTheDurationEndsOnceAndStops) {
    // The restored timer is already running with 10 s elapsed. The pause of 100 s brings it to 110
    // s; one duration is taken off, which leaves 80 s, and the timer stops. Unlike a long frame, a
    // long pause keeps the excess.
    WriteTimerFile("[" + StateJson("t", "0.1.0", 10.0f, 10.0f, true, true) + "]");
    Manager().Init();
    TimerPtr timer = AddCounting("t", 30.0f, 1000, 0, true);
    Engine::Runtime::DeliverPause(true);
    Engine::Clock::Advance(std::chrono::seconds(100));
    Engine::Runtime::DeliverPause(false);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(timer->ElapsedSeconds(), 80.0f);
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(RepeatingTimers, GameTimeTimersIgnoreThePause) {
    TimerPtr timer = AddCounting("t", 30.0f, 1000);
    timer->Start();
    Engine::Runtime::DeliverPause(true);
    // Only the wall clock moves here and no frame runs, so a timer on game time has nothing to
    // count.
    Engine::Clock::Advance(std::chrono::seconds(100));
    Engine::Runtime::DeliverPause(false);
    EXPECT_EQ(ends, 0);
    EXPECT_FLOAT_EQ(timer->ElapsedSeconds(), 0.0f);
}

// While paused the real clock also moves on; the wall-clock pause is what counts.
TEST_F(RepeatingTimers, RealtimeTimerCountsAPauseOnce) {
    TimerPtr timer = AddCounting("t", 1000.0f, 1000, 0, true);
    timer->Start();
    Step(2);
    ASSERT_FLOAT_EQ(timer->ElapsedSeconds(), 1.0f);
    Engine::Runtime::DeliverPause(true);
    // Frames keep running during the pause while the clock moves 4 * 0.5 = 2 s. The timer must go
    // from 1 s to 3 s: adding those frames on top of the measured gap would count the same time
    // twice.
    for (int i = 0; i < 4; ++i) {
        Engine::Clock::Advance(std::chrono::milliseconds(500));
        Step(1);
    }
    Engine::Runtime::DeliverPause(false);
    EXPECT_FLOAT_EQ(timer->ElapsedSeconds(), 3.0f);
    // The first frame after the pause adds just its own half second, so the gap is not counted
    // again.
    Step(1);
    EXPECT_FLOAT_EQ(timer->ElapsedSeconds(), 3.5f);
}

// A crash can come at any moment of the 5-second rewrite; the next start
// must still read the file.
TEST_F(RepeatingTimers, FileSurvivesAKillWhileSaving) {
    for (int i = 0; i < 5; ++i)
        AddCounting("timer" + std::to_string(i), 30.0f)->Start();
    Step(3);
    // Leaves a complete file before the first fork, so a child killed before it has saved anything
    // still leaves something to read.
    Manager().SaveAll();
    // The fixed seed repeats the same delays on every run, though the point at which each kill
    // lands still varies.
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> delayMicros(0, 5000);
    for (int round = 0; round < 12; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child saves without end and never returns into the test framework; the kill is its
        // only way out.
        if (child == 0) {
            for (;;)
                Manager().SaveAll();
        }
        // A delay of up to 5 ms lets the kills land at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so that no other process writes while the file is read
        // below.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        Log().Clear();
        Manager().Init();
        // A file that could not be read would leave a warning, so the log must be empty. The
        // message is built only on failure, when the log has at least one line for front() to
        // return.
        EXPECT_TRUE(Log().Lines().empty()) << "round " << round << ": " << Log().Texts().front();
        for (int i = 0; i < 5; ++i)
            ASSERT_NE(Manager().GetTimer("timer" + std::to_string(i)), nullptr) << round;
    }
}

}  // namespace
