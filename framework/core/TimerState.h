#pragma once
// The saved form of one timer in "timers.json".
#include <string>

#include "engine/platform/Json.h"
#include "framework/core/IsoDateTime.h"

namespace VexilFramework::Util {

struct TimerState {
    std::string TimerId;
    Core::UtcTime StartTime{};
    bool UseRealtime = false;
    float TotalSeconds = 0.0f;
    int SaveInterval = 0;
    std::string Version;
    float ElapsedSeconds = 0.0f;
    bool IsRunning = false;
    float DurationSeconds = 0.0f;
};

// Keys in declaration order; reading takes them in any order and leaves
// absent ones at their defaults. A value of the wrong kind throws.
void to_json(Engine::Json& json, const TimerState& state);
void from_json(const Engine::Json& json, TimerState& state);

}  // namespace VexilFramework::Util
