/*
 * Turns clock times into ISO 8601 text and back, working in 100 ns ticks because seven fraction
 * digits are exactly one tick each. Parsing walks the text once from left to right: the small
 * readers share one position and each hands it on to the next. A part that does not fit ends the
 * parse with nullopt, and the zone is read last because it must use up the rest of the text.
 */
#include "framework/core/IsoDateTime.h"

#include <charconv>
#include <cstdio>

namespace VexilFramework::Core {
namespace {

using namespace std::chrono;
using Ticks = duration<int64_t, std::ratio<1, 10000000>>;  // 100 ns, seven digits

// Reads a field of fixed width and moves pos only on success. The check on ptr refuses a field
// that stops being a number early, such as "1:" where two digits are due.
bool ReadNumber(std::string_view text, size_t& pos, size_t digits, int& out) {
    if (pos + digits > text.size())
        return false;
    auto [ptr, ec] = std::from_chars(text.data() + pos, text.data() + pos + digits, out);
    if (ec != std::errc() || ptr != text.data() + pos + digits)
        return false;
    pos += digits;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

// Digits past the seventh are skipped, not rounded. Short fractions are scaled up: "5" becomes 5
// and then, after six more tens, 5000000 ticks, which is half a second. A point with no digit
// after it is refused.
std::optional<Ticks> ReadFraction(std::string_view text, size_t& pos) {
    int64_t ticks = 0;
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (digits < 7) {
            ticks = ticks * 10 + (text[pos] - '0');
            ++digits;
        }
        ++pos;
    }
    if (digits == 0)
        return std::nullopt;
    for (; digits < 7; ++digits)
        ticks *= 10;
    return Ticks(ticks);
}

// Gives the offset to subtract from the written time: "+02:00" gives 7200 and "-00:30" gives
// -1800. Text left over after the zone makes the whole date invalid.
std::optional<seconds> ReadZone(std::string_view text, size_t& pos) {
    if (pos == text.size())
        return seconds(0);
    if (text[pos] == 'Z' && pos + 1 == text.size())
        return seconds(0);
    if (text[pos] != '+' && text[pos] != '-')
        return std::nullopt;
    int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    int hh = 0;
    int mm = 0;
    if (!ReadNumber(text, pos, 2, hh) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, mm) ||
        pos != text.size())
        return std::nullopt;
    return seconds(sign * (hh * 3600 + mm * 60));
}

}  // namespace

std::string FormatIsoUtc(UtcTime time) {
    // floor rounds towards the past, so a time before 1970 still falls on the right day with a
    // time of day that is not negative.
    auto ticks = floor<Ticks>(time);
    auto day = floor<days>(ticks);
    year_month_day ymd(day);
    hh_mm_ss<Ticks> tod(ticks - day);
    char head[32];
    std::snprintf(head, sizeof head, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(tod.hours().count()), static_cast<int>(tod.minutes().count()),
                  static_cast<int>(tod.seconds().count()));
    std::string text = head;
    int64_t fraction = tod.subseconds().count();
    if (fraction != 0) {
        char digits[16];
        std::snprintf(digits, sizeof digits, ".%07lld", static_cast<long long>(fraction));
        std::string f = digits;
        // The loop stops because a fraction other than zero has a digit other than 0: 1234500
        // ticks print as ".1234500" and end as ".12345".
        while (f.back() == '0')
            f.pop_back();
        text += f;
    }
    return text + "Z";
}

std::optional<UtcTime> ParseIsoUtc(std::string_view text) {
    size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadNumber(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, d) || !Expect(text, pos, 'T') ||
        !ReadNumber(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, mi) ||
        !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, s))
        return std::nullopt;
    year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // ok() refuses dates that are not in the calendar, such as 30 February.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    Ticks fraction(0);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        auto read = ReadFraction(text, pos);
        if (!read)
            return std::nullopt;
        fraction = *read;
    }
    auto zone = ReadZone(text, pos);
    if (!zone)
        return std::nullopt;
    // The sum stays in 64-bit ticks, which have room for any four-digit year, so the range check
    // sees the true value before the cast to the clock's own unit.
    auto utc = sys_days(ymd) + hours(h) + minutes(mi) + seconds(s) + fraction - *zone;
    // A time beyond the clock's range (about 1678 to 2262) would wrap round.
    if (utc < ceil<Ticks>(UtcTime::min()) || utc > floor<Ticks>(UtcTime::max()))
        return std::nullopt;
    return time_point_cast<UtcTime::duration>(utc);
}

}  // namespace VexilFramework::Core
