#pragma once
// Dates in the save file are local times written "yyyy-MM-dd HH:mm:ss".
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Clock.h"

namespace Quarn::Data::DateText {

using TimePoint = Engine::Clock::TimePoint;

// Whole seconds of a local time point; fractions are dropped.
std::string Format(TimePoint localTime);
// The current local time in the save file's form.
std::string Now();
// Only the exact form with a real calendar date and time of day.
std::optional<TimePoint> Parse(std::string_view text);
bool SameDate(TimePoint a, TimePoint b);
// "yyyyMMdd-HHmmss", for file names.
std::string Compact(TimePoint localTime);

}  // namespace Quarn::Data::DateText
