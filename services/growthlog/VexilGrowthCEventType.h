#pragma once
// The growth log's fixed events; a record names one by its lower-case name.
#include <cstdint>
#include <string>

namespace VexilFramework::Analytics {

enum class VexilGrowthCEventType : int32_t { Login = 0, Agree = 1, SessionStart = 2, Playtime = 3 };

// "login", "agree", "sessionstart", "playtime".
std::string EventName(VexilGrowthCEventType type);

}  // namespace VexilFramework::Analytics
