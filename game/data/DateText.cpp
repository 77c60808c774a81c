/*
 * Converts between local time points and the fixed-width text of the save file. Format and Compact
 * split a time point through ToCivil; Parse goes the other way and checks shape, digits and
 * calendar in turn before it builds a result. No time zone is applied here, so callers must pass
 * times that are already local.
 */
#include "game/data/DateText.h"

#include <chrono>
#include <cstdio>

namespace Quarn::Data::DateText {
namespace {

using namespace std::chrono;

struct Civil {
    int year, month, day, hour, minute, second;
};

Civil ToCivil(TimePoint t) {
    auto secs = floor<seconds>(t);
    // Floor rather than truncation keeps times before 1970 right: one second before the epoch
    // falls on the previous day at 23:59:59. The type is spelled out in full because the variable
    // takes its short name.
    auto days = floor<std::chrono::days>(secs);
    year_month_day ymd{sys_days{days}};
    // Seconds since midnight, 0 to 86399. For example, 3661 splits into 01:01:01.
    auto inDay = duration_cast<seconds>(secs - days).count();
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(inDay / 3600),
            static_cast<int>(inDay / 60 % 60),
            static_cast<int>(inDay % 60)};
}

// Reads exactly `width` digits at `at`.
bool Digits(std::string_view text, size_t at, size_t width, int& out) {
    out = 0;
    for (size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// Reads up to index 16 without a length check, so Parse tests the size first and relies on the
// short circuit.
bool Separators(std::string_view text) {
    return text[4] == '-' && text[7] == '-' && text[10] == ' ' && text[13] == ':' &&
           text[16] == ':';
}

}  // namespace

std::string Format(TimePoint localTime) {
    Civil c = ToCivil(localTime);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day,
                  c.hour, c.minute, c.second);
    return buffer;
}

std::string Now() {
    return Format(Engine::Clock::LocalNow());
}

std::optional<TimePoint> Parse(std::string_view text) {
    // The length test also keeps every index used by Digits below inside the text.
    if (text.size() != 19 || !Separators(text))
        return std::nullopt;
    Civil c{};
    if (!Digits(text, 0, 4, c.year) || !Digits(text, 5, 2, c.month) || !Digits(text, 8, 2, c.day) ||
        !Digits(text, 11, 2, c.hour) || !Digits(text, 14, 2, c.minute) ||
        !Digits(text, 17, 2, c.second))
        return std::nullopt;
    year_month_day ymd{year{c.year}, month{static_cast<unsigned>(c.month)},
                       day{static_cast<unsigned>(c.day)}};
    // Digits lets through numbers such as month 13 or hour 24; they are refused here. The calendar
    // check knows month lengths and leap years, so 2023-02-29 fails and 2024-02-29 passes.
    if (!ymd.ok() || c.hour > 23 || c.minute > 59 || c.second > 59)
        return std::nullopt;
    return TimePoint(sys_days{ymd}.time_since_epoch() + hours{c.hour} + minutes{c.minute} +
                     seconds{c.second});
}

// Compares calendar days, not distance: 23:59:59 and 00:00:00 one second later are different
// dates.
bool SameDate(TimePoint a, TimePoint b) {
    return floor<days>(a) == floor<days>(b);
}

// Leaves out the colons and the space of the save form, since colons are not allowed in file names
// on some platforms.
std::string Compact(TimePoint localTime) {
    Civil c = ToCivil(localTime);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", c.year, c.month, c.day,
                  c.hour, c.minute, c.second);
    return buffer;
}

}  // namespace Quarn::Data::DateText
