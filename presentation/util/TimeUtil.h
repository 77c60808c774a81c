#pragma once
// The game's time scale: pause, resume and a timed slow motion. While a slow
// motion runs, pausing and resuming leave the time scale alone.
#include "engine/task/Routine.h"

namespace Quarn::Util {

class TimeUtil {
public:
    static void PauseTime();
    static void ResumeTime();
    // Time scale slowSpeed for slowTime seconds of scaled time (so slowTime /
    // slowSpeed real seconds), then 1. A new one replaces a running one.
    static void SetTimeScaleForDuration(float slowSpeed, float slowTime);
    static bool IsSlowMotionRunning();

private:
    static Engine::RoutineHandle& _coTimeScaleDuration();
};

}  // namespace Quarn::Util
