#pragma once
// The game's time scale: pause, resume and a timed slow motion. While a slow
// motion runs, pausing and resuming leave the time scale alone.
//
// A pause is held by whoever asked for it: the time scale goes back to 1 only
// once every holder has resumed, so a popup closed over the evolution choice
// does not run the stage behind the choice. Callers that pass no holder
// (popups, tutorial steps) share one.
#include "engine/task/Routine.h"

namespace Quarn::Util {

class TimeUtil {
public:
    static void PauseTime();
    static void ResumeTime();
    static void PauseTime(const void* holder);
    // While another holder keeps its pause the time scale stays 0.
    static void ResumeTime(const void* holder);
    static bool IsPausedBy(const void* holder);
    // Time scale slowSpeed for slowTime seconds of scaled time (so slowTime /
    // slowSpeed real seconds), then 1. A new one replaces a running one.
    static void SetTimeScaleForDuration(float slowSpeed, float slowTime);
    static bool IsSlowMotionRunning();

private:
    static Engine::RoutineHandle& _coTimeScaleDuration();
};

}  // namespace Quarn::Util
