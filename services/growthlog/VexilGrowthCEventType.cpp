/*
 * Maps each fixed event to its record name by a switch over the enumerators.
 */
#include "services/growthlog/VexilGrowthCEventType.h"

namespace VexilFramework::Analytics {

std::string EventName(VexilGrowthCEventType type) {
    switch (type) {
        case VexilGrowthCEventType::Login:
            return "login";
        case VexilGrowthCEventType::Agree:
            return "agree";
        case VexilGrowthCEventType::SessionStart:
            return "sessionstart";
        case VexilGrowthCEventType::Playtime:
            return "playtime";
    }
    // Reached for a value cast from outside the enumerators: 7 gives "7".
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace VexilFramework::Analytics
