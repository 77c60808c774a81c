/*
 * Checks how DateTimeUtil writes, reads and compares times and formats durations. The fixture's
 * tests run on a fixed fake clock, so the results do not depend on the machine's date or zone; the
 * DateTimeUtilFormat tests need no clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <string>

#include "engine/platform/Clock.h"
#include "presentation/util/DateTimeUtil.h"
#include "tests/presentation/PresentationTest.h"

namespace PresentationTests {
namespace {

using namespace std::chrono;
using Quarn::Util::DateTimeFormatError;
using Quarn::Util::DateTimeUtil;
using Quarn::Util::ETimeUnit;

class DateTimeUtilTest : public PresentationTest {
protected:
    // 2026-03-04 05:06:07 local, nine hours ahead of UTC.
    void SetUp() override {
        PresentationTest::SetUp();
        // 20:06:07 on 3 March in UTC plus nine hours is 05:06:07 on 4 March. The two dates differ
        // on purpose for the checks: code that used UTC would give the wrong day as well as the
        // wrong hour.
        Engine::Clock::SetFake(sys_days{2026y / 3 / 3} + 20h + 6min + 7s, 9 * 3600);
    }
};

TEST_F(DateTimeUtilTest, NowIsTheLocalTimeInTheSavesForm) {
    EXPECT_EQ(DateTimeUtil::NowTime_String(), "2026-03-04 05:06:07");
    EXPECT_EQ(DateTimeUtil::NowTime_String_Daily(), "03-04");
    EXPECT_EQ(DateTimeUtil::FormatTime(DateTimeUtil::NowTime_DateTime()), "2026-03-04 05:06:07");
}

TEST_F(DateTimeUtilTest, ParsingReadsExactlyTheFormTheGameWrites) {
    auto parsed = DateTimeUtil::ParseDateTime("2024-02-29 23:59:58");
    EXPECT_EQ(DateTimeUtil::FormatTime(parsed), "2024-02-29 23:59:58");
    // The written form has whole seconds only, so the current time is cut to seconds before the
    // comparison.
    EXPECT_EQ(DateTimeUtil::ParseDateTime(DateTimeUtil::NowTime_String()),
              floor<seconds>(DateTimeUtil::NowTime_DateTime()));
    // The device's language does not change what is read.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(DateTimeUtil::FormatTime(DateTimeUtil::ParseDateTime("2026-01-02 03:04:05")),
              "2026-01-02 03:04:05");
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

TEST_F(DateTimeUtilTest, AnythingElseIsAFormatError) {
    // Each text breaks one rule: missing parts, another separator or order, values out of range,
    // 29 February outside a leap year, a trailing space, a short month, and a sign in place of a
    // digit.
    for (const char* text :
         {"", "2026-01-02", "2026-01-02T03:04:05", "02.01.2026 03:04:05", "2026-13-01 00:00:00",
          "2025-02-29 00:00:00", "2026-01-02 24:00:00", "2026-01-02 03:60:00",
          "2026-01-02 03:04:05 ", "2026-1-02 03:04:05", "+026-01-02 03:04:05"}) {
        EXPECT_THROW(DateTimeUtil::ParseDateTime(text), DateTimeFormatError) << text;
    }
}

TEST_F(DateTimeUtilTest, SameDayAndDifferences) {
    auto now = DateTimeUtil::NowTime_DateTime();
    // It is 05:06:07, so five hours back is 00:06:07 on the same day and six is 23:06:07 on the
    // day before.
    EXPECT_TRUE(DateTimeUtil::IsSameDay(now - 5h));
    EXPECT_FALSE(DateTimeUtil::IsSameDay(now - 6h));
    EXPECT_FALSE(DateTimeUtil::IsSameDay(now + 24h));
    EXPECT_EQ(DateTimeUtil::GetTimeDifferenceInSeconds(now, now + 90s), 90.0f);
    // The result is the second time minus the first, so it is negative when the second is earlier,
    // and it keeps fractions.
    EXPECT_EQ(DateTimeUtil::GetTimeDifferenceInSeconds(now, now - 1500ms), -1.5f);
}

// Uses TEST and its own suite name, since GoogleTest does not allow TEST and TEST_F in one suite.
TEST(DateTimeUtilFormat, SecondsShowHoursWhenThereAreAny) {
    EXPECT_EQ(DateTimeUtil::ConvertSecondsToTimeFormat(0), "00:00");
    EXPECT_EQ(DateTimeUtil::ConvertSecondsToTimeFormat(125), "02:05");
    EXPECT_EQ(DateTimeUtil::ConvertSecondsToTimeFormat(3599), "59:59");
    EXPECT_EQ(DateTimeUtil::ConvertSecondsToTimeFormat(3725), "01:02:05");
    // 108000 s are 30 hours: the hours do not wrap into days at 24.
    EXPECT_EQ(DateTimeUtil::ConvertSecondsToTimeFormat(36000 * 3), "30:00:00");
}

TEST(DateTimeUtilFormat, ConvertsUnitsToSeconds) {
    EXPECT_EQ(DateTimeUtil::ConvertToSeconds(3, ETimeUnit::Minutes), 180);
    EXPECT_EQ(DateTimeUtil::ConvertToSeconds(2, ETimeUnit::Hours), 7200);
    EXPECT_EQ(DateTimeUtil::ConvertToSeconds(7, ETimeUnit::Seconds), 7);
    // A unit outside the enum leaves the number as it is, as if it were seconds.
    EXPECT_EQ(DateTimeUtil::ConvertToSeconds(7, static_cast<ETimeUnit>(9)), 7);
}

}  // namespace
}  // namespace PresentationTests
