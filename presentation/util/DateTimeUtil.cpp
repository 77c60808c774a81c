/*
 * Converts between local time points, the fixed 19-character text and counts of seconds, keeping
 * no state. Formatting splits a time point into calendar fields with ToCivil. Parsing checks the
 * shape and the digits, then the calendar and the time of day, before it builds a time point. The
 * functions that need the current time take it from NowTime_DateTime.
 */
#include "presentation/util/DateTimeUtil.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace Quarn::Util {
namespace {

using namespace std::chrono;

struct Civil {
    int year;
    unsigned month, day;
    long long hour, minute, second;
};

Civil ToCivil(DateTimeUtil::DateTime t) {
    // Rounding down, not toward zero, keeps the time of day non-negative before 1970: one second
    // before the epoch gives 1969-12-31 23:59:59.
    auto day = floor<days>(t);
    year_month_day ymd{day};
    auto seconds = floor<std::chrono::seconds>(t - day).count();
    return Civil{static_cast<int>(ymd.year()),
                 static_cast<unsigned>(ymd.month()),
                 static_cast<unsigned>(ymd.day()),
                 seconds / 3600,
                 (seconds / 60) % 60,
                 seconds % 60};
}

// Two digits at least, as "{0:D2}" writes them (a minus sign first).
std::string TwoDigits(long long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%02lld", value < 0 ? "-" : "", std::llabs(value));
    return buffer;
}

// Reads by position without a bounds check, so the text must reach at + digits. Signs and spaces
// fail, and out then holds only the digits read so far.
bool ReadNumber(std::string_view text, size_t at, size_t digits, int& out) {
    out = 0;
    for (size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// Looks as far as index 16, so the caller checks the length first.
bool Separators(std::string_view t) {
    return t[4] == '-' && t[7] == '-' && t[10] == ' ' && t[13] == ':' && t[16] == ':';
}

}  // namespace

std::string DateTimeUtil::NowTime_String() {
    return FormatTime(NowTime_DateTime());
}

std::string DateTimeUtil::NowTime_String_Daily() {
    Civil c = ToCivil(NowTime_DateTime());
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02u-%02u", c.month, c.day);
    return buffer;
}

DateTimeUtil::DateTime DateTimeUtil::NowTime_DateTime() {
    return Engine::Clock::LocalNow();
}

std::string DateTimeUtil::FormatTime(DateTime dateTime) {
    Civil c = ToCivil(dateTime);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02lld:%02lld:%02lld", c.year, c.month,
                  c.day, c.hour, c.minute, c.second);
    return buffer;
}

DateTimeUtil::DateTime DateTimeUtil::ParseDateTime(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The order matters: the length test short-circuits the rest, which index into the text.
    bool read = text.size() == 19 && Separators(text) && ReadNumber(text, 0, 4, y) &&
                ReadNumber(text, 5, 2, mo) && ReadNumber(text, 8, 2, d) &&
                ReadNumber(text, 11, 2, h) && ReadNumber(text, 14, 2, mi) &&
                ReadNumber(text, 17, 2, s);
    // Construction accepts any numbers, even those left over from a failed read; ok() is what
    // turns away a date such as 2023-02-29.
    year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!read || !date.ok() || h > 23 || mi > 59 || s > 59) {
        throw DateTimeFormatError("String '" + std::string(text) +
                                  "' was not recognized as a valid DateTime.");
    }
    return sys_days{date} + hours{h} + minutes{mi} + seconds{s};
}

bool DateTimeUtil::IsSameDay(DateTime targetDateTime) {
    // Compares calendar days, not elapsed time: 23:59 and 00:01 two minutes later are different
    // days.
    return floor<days>(targetDateTime) == floor<days>(NowTime_DateTime());
}

float DateTimeUtil::GetTimeDifferenceInSeconds(DateTime startTime, DateTime endTime) {
    // A float holds every whole second only up to 16,777,216, about 194 days; longer spans are
    // rounded.
    return static_cast<float>(duration<double>(endTime - startTime).count());
}

std::string DateTimeUtil::ConvertSecondsToTimeFormat(int32_t totalSeconds) {
    long long total = totalSeconds;
    // 125 gives "02:05"; 3725 leaves 2 minutes and 5 seconds beside 1 hour and gives "01:02:05".
    std::string minutesAndSeconds = TwoDigits((total % 3600) / 60) + ":" + TwoDigits(total % 60);
    long long hours = total / 3600;
    return hours == 0 ? minutesAndSeconds : TwoDigits(hours) + ":" + minutesAndSeconds;
}

// The product must fit int32_t, which allows up to 596,523 hours. Seconds and values outside the
// enum come back unchanged.
int32_t DateTimeUtil::ConvertToSeconds(int32_t value, ETimeUnit timeUnit) {
    switch (timeUnit) {
        case ETimeUnit::Hours:
            return value * 3600;
        case ETimeUnit::Minutes:
            return value * 60;
        default:
            return value;
    }
}

}  // namespace Quarn::Util
