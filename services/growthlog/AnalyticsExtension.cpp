/*
 * Turns a timer into a short ordered list of text parameters, with optional extra entries laid
 * over it. The second overload starts from the first one's result and then applies the extras.
 */
#include "services/growthlog/AnalyticsExtension.h"

#include <cstdio>

#include "presentation/util/DateTimeUtil.h"

namespace VexilFramework::Analytics {
namespace {

// Searches in order and replaces in place, so a key appears once and keeps its first position.
void Set(GrowthEventParams& params, const std::string& key, const std::string& value) {
    for (auto& entry : params) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    params.emplace_back(key, value);
}

}  // namespace

GrowthEventParams AnalyticsExtension::ToAnalyticsParams(const Util::TimerLogic* timer) {
    GrowthEventParams params;
    if (timer == nullptr)
        return params;
    char elapsed[64];
    // Always two decimals: 90.5 seconds become "90.50".
    std::snprintf(elapsed, sizeof(elapsed), "%.2f", static_cast<double>(timer->ElapsedSeconds()));
    Set(params, "CreatedTime", Quarn::Util::DateTimeUtil::FormatTime(timer->StartTime()));
    Set(params, "totalPlayTime", elapsed);
    return params;
}

GrowthEventParams AnalyticsExtension::ToAnalyticsParams(const Util::TimerLogic* timer,
                                                        const GrowthEventParams& extra) {
    GrowthEventParams params = ToAnalyticsParams(timer);
    // An extra "totalPlayTime" replaces the timer's text but stays second; without a timer, only
    // the extras are returned.
    for (const auto& [key, value] : extra)
        Set(params, key, value);
    return params;
}

}  // namespace VexilFramework::Analytics
