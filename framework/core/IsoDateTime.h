#pragma once
// UTC dates as stored files write them: "2026-01-01T08:30:00.1234567Z", with
// up to seven fraction digits and trailing zeros dropped.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace VexilFramework::Core {

using UtcTime = std::chrono::system_clock::time_point;

std::string FormatIsoUtc(UtcTime time);
// Accepts the written form, also without a fraction, and with "Z", "+hh:mm"
// or "-hh:mm" (converted to UTC) or no zone (taken as UTC); nothing for a time
// outside the clock's range.
std::optional<UtcTime> ParseIsoUtc(std::string_view text);

}  // namespace VexilFramework::Core
