#pragma once
// Conversions between dates and milliseconds since 1970 (UTC), and a clock
// text for spans. A UTC date is a sys_time; a date of the device's local
// time is a local_time.
#include <chrono>
#include <cstdint>
#include <string>

namespace VexilFramework::Util {

class TimeHelper {
public:
    using Milliseconds = std::chrono::milliseconds;
    using UtcDateTime = std::chrono::sys_time<Milliseconds>;
    using LocalDateTime = std::chrono::local_time<Milliseconds>;

    // The smallest date and time, 0001-01-01 00:00.
    static UtcDateTime MinDateTime();
    // 0 or less gives MinDateTime().
    static UtcDateTime LongToDateTime(int64_t longTime);
    static int64_t DateTimeToLong(UtcDateTime dateTime);
    // A local date is converted with the device's offset from UTC.
    static int64_t DateTimeToLong(LocalDateTime dateTime);
    // Hours, minutes and seconds of the span, two digits each; whole days are
    // not shown.
    static std::string GetHHMMSS(Milliseconds span, bool hasSpace);
};

}  // namespace VexilFramework::Util
