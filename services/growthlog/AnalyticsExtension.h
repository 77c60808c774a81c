#pragma once
// Turns a framework timer into record parameters; kept for callers that log
// a timer's state, of which the game has none.
#include "framework/core/TimerLogic.h"
#include "services/growthlog/GrowthEventParmsBuilder.h"

namespace VexilFramework::Analytics {

class AnalyticsExtension {
public:
    // Empty without a timer; else "CreatedTime" (its start, "yyyy-MM-dd
    // HH:mm:ss") and "totalPlayTime" (its elapsed seconds, two decimals).
    static GrowthEventParams ToAnalyticsParams(const Util::TimerLogic* timer);
    // The same, with every extra entry set over it.
    static GrowthEventParams ToAnalyticsParams(const Util::TimerLogic* timer,
                                               const GrowthEventParams& extra);
};

}  // namespace VexilFramework::Analytics
