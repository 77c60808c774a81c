/*
 * Checks that the static Clock can switch between system time and a fake time that moves only when
 * advanced. Each test sets the mode it needs, then compares Now, LocalNow and UtcOffsetSeconds
 * with each other or with std::chrono.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

namespace {

using Engine::Clock;
using namespace std::chrono_literals;

class ClockTest : public ::testing::Test {
protected:
    // The clock mode outlives a test object, so a fake left in place would leak into the next
    // test.
    void TearDown() override { Clock::UseSystem(); }

    // 2024-02-29 23:30:00 UTC: a leap day half an hour before midnight.
    const Clock::TimePoint leapDay = Clock::TimePoint(std::chrono::seconds(1709249400));
};

TEST_F(ClockTest, FakeTimeStandsStillUntilAdvanced) {
    Clock::SetFake(leapDay);
    EXPECT_TRUE(Clock::IsFake());
    EXPECT_EQ(Clock::Now(), leapDay);
    EXPECT_EQ(Clock::Now(), leapDay);
    Clock::Advance(1500ms);
    EXPECT_EQ(Clock::Now(), leapDay + 1500ms);
    Clock::Advance(-500ms);
    EXPECT_EQ(Clock::Now(), leapDay + 1s);
}

TEST_F(ClockTest, LocalNowIsNowShiftedByTheOffset) {
    // Covers zero, a positive offset and a negative one off the whole hour: -(3 * 3600 + 1800) is
    // -12600 seconds.
    for (int64_t offset : {int64_t{0}, int64_t{9 * 3600}, int64_t{-(3 * 3600 + 1800)}}) {
        Clock::SetFake(leapDay, offset);
        EXPECT_EQ(Clock::UtcOffsetSeconds(), offset);
        EXPECT_EQ(Clock::LocalNow(), leapDay + std::chrono::seconds(offset));
        Clock::Advance(60s);
        EXPECT_EQ(Clock::LocalNow() - Clock::Now(), std::chrono::seconds(offset));
    }
}

TEST_F(ClockTest, UseSystemReturnsToTheRealClock) {
    Clock::SetFake(leapDay);
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsFake());
    auto before = std::chrono::system_clock::now();
    auto now = Clock::Now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::chrono::system_clock::now());
    Clock::Advance(1h);  // only a fake clock moves
    // Had Advance moved the real clock, Now would be an hour ahead, well past the 30 minute
    // margin.
    EXPECT_LT(Clock::Now(), std::chrono::system_clock::now() + 30min);
}

TEST_F(ClockTest, SystemOffsetIsAPlausibleTimeZone) {
    Clock::UseSystem();
    int64_t offset = Clock::UtcOffsetSeconds();
    EXPECT_GE(offset, -14 * 3600);
    EXPECT_LE(offset, 14 * 3600);
    auto shift = Clock::LocalNow() - Clock::Now();
    // LocalNow and Now read the running clock separately, so their difference may miss the offset
    // slightly.
    EXPECT_LT(std::chrono::abs(shift - std::chrono::seconds(offset)), 5s);
}

}  // namespace
