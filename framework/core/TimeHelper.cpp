/*
 * Converts between millisecond counts and dates, and prints spans as clock text.
 */
#include "framework/core/TimeHelper.h"

#include "engine/platform/Clock.h"
#include "framework/core/CompositeFormat.h"

namespace VexilFramework::Util {

using namespace std::chrono;

TimeHelper::UtcDateTime TimeHelper::MinDateTime() {
    return UtcDateTime(sys_days(year(1) / January / 1));
}

TimeHelper::UtcDateTime TimeHelper::LongToDateTime(int64_t longTime) {
    // Zero and negative counts stand for no date, so times before 1970 do not survive a round
    // trip, except MinDateTime itself.
    if (longTime <= 0)
        return MinDateTime();
    return UtcDateTime(Milliseconds(longTime));
}

int64_t TimeHelper::DateTimeToLong(UtcDateTime dateTime) {
    return dateTime.time_since_epoch().count();
}

// The offset is subtracted: 09:00 local at an offset of 3600 s counts as 08:00 UTC.
int64_t TimeHelper::DateTimeToLong(LocalDateTime dateTime) {
    auto offset = seconds(Engine::Clock::UtcOffsetSeconds());
    return (dateTime.time_since_epoch() - duration_cast<Milliseconds>(offset)).count();
}

// A span of 90061 s is 25 h 1 min 1 s and prints as "01:01:01".
std::string TimeHelper::GetHHMMSS(Milliseconds span, bool hasSpace) {
    int64_t totalSeconds = duration_cast<seconds>(span).count();
    int64_t hours = (totalSeconds / 3600) % 24;
    int64_t minutes = (totalSeconds / 60) % 60;
    int64_t secs = totalSeconds % 60;
    return Format(hasSpace ? "{0:D2} : {1:D2} : {2:D2}" : "{0:D2}:{1:D2}:{2:D2}", hours, minutes,
                  secs);
}

}  // namespace VexilFramework::Util
