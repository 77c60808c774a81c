// The Zombie camp's schedule: each wave row waits its wave_time of game time
// and then sends its units one a frame, a boss row starts the boss's walk,
// and every elite wave is announced ten seconds ahead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/data/rows/AgentWaveData.h"
#include "game/stage/waves/AgentCampController.h"
#include "tests/game/stage/StageTest.h"
#include "tests/presentation/PresentationTest.h"

namespace StageTests {
namespace {

using Quarn::Stage::AgentCampController;
using Quarn::Stage::EnemyCampData;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::EClass;
using Vexil::Mendro::EUnit;

// Runs an AgentCampController over wave rows given as JSON and logs when it raises its events, in
// game seconds since the start. Start loads the rows, builds the controller over their ids, hooks
// the three events and only then calls Init. Each test then steps frames with RunFor and compares
// the logged times with sums of the rows' wave_time. Units, elite warnings and boss starts go into
// separate lists, so a test can also check that one of them stayed empty.
struct Sent {
    double at;
    EUnit unit;
    EClass unitClass;
};

class WavesTest : public StageTest {
protected:
    // The rows, then a controller over their ids, started now.
    void Start(const std::string& rows, std::vector<int> ids) {
        // The controller is given ids only, so the rows have to be in the container before it
        // looks them up.
        PresentationTests::LoadRows<Vexil::Mendro::AgentWaveData>(rows);
        waves = std::make_unique<AgentCampController>(
            EnemyCampData(ECampTeam::Zombie, Engine::Vector3(4, 3, 0), std::move(ids)));
        // The zero point of every logged time, taken before Init so that the first wait is
        // measured in full.
        start = Engine::Time::TimeAsDouble();
        // The handlers are added before Init, so an event raised during it or in the first frame
        // is logged too.
        waves->OnCreateUnit.Add([this](ECampTeam attack, ECampTeam defense, EUnit unit, EClass c) {
            EXPECT_EQ(attack, ECampTeam::Zombie);
            EXPECT_EQ(defense, ECampTeam::Human);
            sent.push_back({Engine::Time::TimeAsDouble() - start, unit, c});
        });
        waves->OnWaveInfo.Add([this](float waveTime) {
            warnings.push_back(Engine::Time::TimeAsDouble() - start);
            warningTimes.push_back(waveTime);
        });
        waves->OnBossMovement.Add([this] { boss.push_back(Engine::Time::TimeAsDouble() - start); });
        waves->Init();
    }

    void RunFor(float seconds) { Step(Frames(seconds)); }

    std::unique_ptr<AgentCampController> waves;
    double start = 0;
    std::vector<Sent> sent;
    std::vector<double> warnings;
    // The argument passed with each warning, at the same index as its time in warnings.
    std::vector<float> warningTimes;
    std::vector<double> boss;
};

// Events are seen at frame times only, so the tolerances below are counted in frames of 0.05 s.
constexpr double FRAME = 1.0 / 20.0;

TEST_F(WavesTest, UnitsComeOneAFrameAfterTheirWaitAndTheEliteWarningTenSecondsAhead) {
    Start(
        R"([{"ID": 1, "wave_time": 15, "EUnit": "Walker", "EClass": "Normal", "wave_unit_count": 4},
              {"ID": 2, "wave_time": 10, "EUnit": "Zombling", "EClass": "Elite", "wave_unit_count": 2}])",
        {1, 2});
    RunFor(30);
    ASSERT_EQ(sent.size(), 6u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(sent[i].at, 15.0 + i * FRAME, FRAME) << i;
        EXPECT_EQ(sent[i].unit, EUnit::Walker);
        EXPECT_EQ(sent[i].unitClass, EClass::Normal);
    }
    // The second wait runs from the start of the first wave, not from its last unit: counted from
    // the fourth Walker at 15.15 it would end at 25.15, outside the 0.10 allowed here.
    for (int i = 4; i < 6; ++i) {
        EXPECT_NEAR(sent[i].at, 25.0 + (i - 4) * FRAME, 2 * FRAME) << i;
        EXPECT_EQ(sent[i].unitClass, EClass::Elite);
    }
    ASSERT_EQ(warnings.size(), 1u);
    // The elite wave is due at 15 + 10 = 25, and ten seconds ahead of that is 15.
    EXPECT_NEAR(warnings[0], 15.0, FRAME);
    EXPECT_NEAR(warningTimes[0], 10.0 + FRAME, 1e-4);
}

// A row without a unit takes a frame, not its wave_time, but its wave_time
// still counts toward the elite times.
TEST_F(WavesTest, ARowWithoutUnitsIsSkippedYetCountsForTheEliteTimes) {
    // Row 1 is passed over, so the units come at 5 and 5 + 10 = 15. The elite time still adds up
    // all three rows, 20 + 5 + 10 = 35, which puts the warning at 25.
    Start(R"([{"ID": 1, "wave_time": 20, "EUnit": "None", "EClass": "Normal", "wave_unit_count": 3},
              {"ID": 2, "wave_time": 5, "EUnit": "Walker", "EClass": "Normal", "wave_unit_count": 3},
              {"ID": 3, "wave_time": 10, "EUnit": "Walker", "EClass": "Elite", "wave_unit_count": 2}])",
          {1, 2, 3});
    RunFor(30);
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_NEAR(sent[0].at, 5.0, 2 * FRAME);
    EXPECT_NEAR(sent[3].at, 15.0, 3 * FRAME);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NEAR(warnings[0], 25.0, FRAME);
}

TEST_F(WavesTest, ABossRowSendsNoUnitsAndStartsTheBossTwiceItsWaveTimeAfterThePreviousWave) {
    Start(
        R"([{"ID": 1, "wave_time": 60, "EUnit": "Walker", "EClass": "Normal", "wave_unit_count": 1},
              {"ID": 2, "wave_time": 30, "EUnit": "Walker", "EClass": "Boss", "wave_unit_count": 5}])",
        {1, 2});
    RunFor(125);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NEAR(sent[0].at, 60.0, FRAME);
    ASSERT_EQ(boss.size(), 1u);
    // The first wave at 60 plus twice the boss row's 30 gives 120. The row's wave_unit_count of 5
    // has no effect, as the single unit sent shows.
    EXPECT_NEAR(boss[0], 120.0, 2 * FRAME);
    EXPECT_TRUE(warnings.empty()) << "no elite row, no warning";
}

TEST_F(WavesTest, ReleaseStopsTheWaveUnderWayAndEveryWaitForGood) {
    Start(
        R"([{"ID": 1, "wave_time": 1, "EUnit": "Walker", "EClass": "Normal", "wave_unit_count": 10},
              {"ID": 2, "wave_time": 20, "EUnit": "Walker", "EClass": "Elite", "wave_unit_count": 10},
              {"ID": 3, "wave_time": 5, "EUnit": "Walker", "EClass": "Boss", "wave_unit_count": 0}])",
        {1, 2, 3});
    RunFor(1.0f);
    // Stops partway through the first wave of ten, so that Release has a wave to cut short.
    StepUntil([this] { return sent.size() >= 3; }, 10);
    waves->Release();
    size_t sentAtRelease = sent.size();
    EXPECT_LT(sentAtRelease, 10u);
    EXPECT_FALSE(waves->IsRunning());
    // Long enough to pass the elite warning, due at 1 + 20 - 10 = 11 s, and the elite wave at 21
    // s.
    RunFor(30);
    EXPECT_EQ(sent.size(), sentAtRelease);
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(boss.empty());
}

// A negative wait is no wait; an elite wave within the first ten seconds is
// announced at once.
TEST_F(WavesTest, NegativeWaitsCountAsNone) {
    Start(
        R"([{"ID": 1, "wave_time": -4, "EUnit": "Walker", "EClass": "Elite", "wave_unit_count": 1}])",
        {1});
    RunFor(0.5f);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_LE(sent[0].at, 2 * FRAME);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_LE(warnings[0], 2 * FRAME);
}

TEST_F(WavesTest, AWaveIdWithoutARowIsSkippedAfterAFrame) {
    Start(
        R"([{"ID": 2, "wave_time": 2, "EUnit": "Walker", "EClass": "Normal", "wave_unit_count": 1}])",
        {99, 2});
    RunFor(3);
    ASSERT_EQ(sent.size(), 1u);
    // The missing id 99 costs one frame and no wait, so row 2 comes at its own 2 s plus 0.05.
    EXPECT_NEAR(sent[0].at, 2.0 + FRAME, 2 * FRAME);
    EXPECT_EQ(LinesWith("Data not found for ID: 99"), 2u)
        << "once for the elite times, once to play";
}

}  // namespace
}  // namespace StageTests
