#pragma once
// Local dates and times as the save file and the views write them. A local
// time is the engine clock's LocalNow: the wall clock of the device, carried
// in a system_clock time point.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/Clock.h"
#include "presentation/util/ETimeUnit.h"

namespace Quarn::Util {

// Text that is not a date and time in the one form the game writes.
class DateTimeFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DateTimeUtil {
public:
    using DateTime = Engine::Clock::TimePoint;

    // "yyyy-MM-dd HH:mm:ss" of the local now.
    static std::string NowTime_String();
    // "MM-dd" of the local now.
    static std::string NowTime_String_Daily();
    static DateTime NowTime_DateTime();
    // "yyyy-MM-dd HH:mm:ss", whole seconds.
    static std::string FormatTime(DateTime dateTime);
    // Reads exactly "yyyy-MM-dd HH:mm:ss" with a real date and time of day,
    // whatever the device's language; throws DateTimeFormatError otherwise.
    static DateTime ParseDateTime(std::string_view targetDateTime);
    // Whether its calendar date is today's local date.
    static bool IsSameDay(DateTime targetDateTime);
    // Negative when endTime is earlier.
    static float GetTimeDifferenceInSeconds(DateTime startTime, DateTime endTime);
    // "mm:ss", or "hh:mm:ss" once there is a whole hour.
    static std::string ConvertSecondsToTimeFormat(int32_t totalSeconds);
    static int32_t ConvertToSeconds(int32_t value, ETimeUnit timeUnit);
};

}  // namespace Quarn::Util
