/*
 * Turns an HTTP answer into a send outcome and works out waits: the one a service asks for through
 * ParseRetryAfter, or the client's own through BackoffSchedule. Parsing returns nothing for text
 * it cannot read, which keeps that case apart from a wait of zero. Each NextDelay call advances
 * the schedule's random source, so repeating a run of waits takes the same seed and the same
 * calls.
 */
#include "services/growthlog/GrowthLogRetry.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string>

namespace VexilFramework::Analytics {
namespace {

// "Sun, 06 Nov 1994 08:49:37 GMT", the one date form a service must send.
std::optional<std::chrono::system_clock::time_point> ParseHttpDate(std::string_view value) {
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The columns are fixed, so the length is checked before any substr: day at 5, month at 8,
    // year at 12, time at 17.
    if (value.size() != 29 || value.substr(3, 2) != ", " || value.substr(25) != " GMT")
        return std::nullopt;
    auto number = [&](size_t at, size_t length, int& out) {
        auto text = value.substr(at, length);
        auto result = std::from_chars(text.data(), text.data() + text.size(), out);
        return result.ec == std::errc() && result.ptr == text.data() + text.size();
    };
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!number(5, 2, day) || !number(12, 4, year) || !number(17, 2, hour) ||
        !number(20, 2, minute) || !number(23, 2, second) || value[19] != ':' || value[22] != ':')
        return std::nullopt;
    auto month = std::find_if(std::begin(MONTHS), std::end(MONTHS),
                              [&](const char* name) { return value.substr(8, 3) == name; });
    // Second 60 is let through for a leap second; the sum below carries 23:59:60 into the next
    // day's 00:00:00.
    if (month == std::end(MONTHS) || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    using namespace std::chrono;
    year_month_day date{std::chrono::year(year),
                        std::chrono::month(static_cast<unsigned>(month - std::begin(MONTHS) + 1)),
                        std::chrono::day(static_cast<unsigned>(day))};
    // Catches days the month lacks, such as 31 Feb.
    if (!date.ok())
        return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace

SendOutcome ClassifyAnswer(const Engine::Http::Response& response) {
    long status = response.status;
    if (status >= 200 && status < 300)
        return SendOutcome::Accepted;
    // Must stand before the 4xx test, which would otherwise turn it into Rejected.
    if (status == 429)
        return SendOutcome::RateLimited;
    // 408 falls through to Failed with 3xx and 5xx, so a timed-out request is tried again.
    if (status >= 400 && status < 500 && status != 408)
        return SendOutcome::Rejected;
    return SendOutcome::Failed;
}

std::optional<double> ParseRetryAfter(std::string_view value,
                                      std::chrono::system_clock::time_point now) {
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front())))
        value.remove_prefix(1);
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
        value.remove_suffix(1);
    if (value.empty())
        return std::nullopt;
    // A leading digit decides the form; "-5" goes to the date parser and fails there on its
    // length.
    if (std::isdigit(static_cast<unsigned char>(value.front()))) {
        int64_t seconds = 0;
        auto result = std::from_chars(value.data(), value.data() + value.size(), seconds);
        // Refuses trailing text, as in "12x", and numbers past int64_t.
        if (result.ec != std::errc() || result.ptr != value.data() + value.size())
            return std::nullopt;
        return static_cast<double>(seconds);
    }
    auto date = ParseHttpDate(value);
    if (!date)
        return std::nullopt;
    std::chrono::duration<double> wait = *date - now;
    return std::max(0.0, wait.count());
}

double BackoffSchedule::Ceiling(int failedRounds) const {
    // With base 5 and cap 900, round 1 gives 5, round 8 gives 640 and round 9 gives 900 rather
    // than 1280. A count of 0 gives the base, like 1.
    int doublings = std::clamp(failedRounds - 1, 0, 62);
    return std::min(_cap, _base * std::ldexp(1.0, doublings));
}

double BackoffSchedule::NextDelay(int failedRounds) {
    // Spelled out rather than left to a distribution, whose numbers differ
    // between standard libraries: the same seed gives the same waits anywhere.
    double unit = static_cast<double>(_random() >> 11) * 0x1.0p-53;
    // Half the ceiling is certain, the rest is drawn: for a ceiling of 20 s, a unit of 0.5 gives
    // 15 s.
    return Ceiling(failedRounds) * (0.5 + 0.5 * unit);
}

}  // namespace VexilFramework::Analytics
