#pragma once
// What a caller asks of a repeating timer; every field starts empty.
#include <functional>
#include <string>

class TimerInfo {
public:
    int SaveInterval = 0;  // seconds; 0 or less: the manager's default
    float DurationSeconds = 0.0f;
    std::string TimerId;
    bool UseRealtime = false;
    bool UseLocalSave = false;  // carried for the caller
    std::function<void()> OnTimerEnd;
    std::function<void()> OnSaveRequest;  // empty: the manager saves every timer
    int MaxSeconds = 0;                   // 0 or less: no maximum
};
