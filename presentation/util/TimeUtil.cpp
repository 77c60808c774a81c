/*
 * Shares the engine's time scale between pauses and a timed slow motion. Two statics carry the
 * state: the set of pause holders and the handle of the slow motion, which runs on CoroutineUtil's
 * host. Pausing and resuming update the set in either case, but write the scale only while no slow
 * motion runs.
 */
#include "presentation/util/TimeUtil.h"

#include <set>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "presentation/util/CoroutineUtil.h"

namespace Quarn::Util {
namespace {

Engine::Routine SlowMotion(float slowSpeed, float slowTime, Engine::RoutineHandle& handle) {
    Engine::Time::SetTimeScale(slowSpeed);
    float elapsed = 0.0f;
    while (elapsed < slowTime) {
        // Counted before the yield, so the frame that starts the routine is part of slowTime.
        elapsed += Engine::Time::DeltaTime();
        co_yield nullptr;
    }
    Engine::Time::SetTimeScale(1.0f);
    handle = {};
}

// The holders of the pause; the shared one is null.
std::set<const void*>& Holders() {
    static std::set<const void*> holders;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::StaticReset::Register("TimeUtil::Holders", [] {
            holders.clear();
            resetRegistered = false;
        });
    }
    return holders;
}

}  // namespace

Engine::RoutineHandle& TimeUtil::_coTimeScaleDuration() {
    static Engine::RoutineHandle handle;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::StaticReset::Register("TimeUtil", [] {
            handle = {};
            resetRegistered = false;
        });
    }
    return handle;
}

bool TimeUtil::IsSlowMotionRunning() {
    Engine::RoutineHandle& handle = _coTimeScaleDuration();
    // A routine that ended with its host never cleared the handle itself; dropping it here lets
    // pause and resume write the scale again.
    if (handle && !Engine::RoutineRunner::IsRunning(handle))
        handle = {};
    return static_cast<bool>(handle);
}

void TimeUtil::PauseTime() {
    PauseTime(nullptr);
}

void TimeUtil::ResumeTime() {
    ResumeTime(nullptr);
}

void TimeUtil::PauseTime(const void* holder) {
    // Being a set, it counts a holder once however often it pauses, and one resume releases it.
    Holders().insert(holder);
    if (!IsSlowMotionRunning())
        Engine::Time::SetTimeScale(0.0f);
}

void TimeUtil::ResumeTime(const void* holder) {
    std::set<const void*>& holders = Holders();
    holders.erase(holder);
    if (holders.empty() && !IsSlowMotionRunning())
        Engine::Time::SetTimeScale(1.0f);
}

bool TimeUtil::IsPausedBy(const void* holder) {
    return Holders().count(holder) != 0;
}

void TimeUtil::SetTimeScaleForDuration(float slowSpeed, float slowTime) {
    Engine::RoutineHandle& handle = _coTimeScaleDuration();
    if (IsSlowMotionRunning()) {
        // A stopped routine does not reach its own last lines, so the handle and the scale are put
        // back here.
        CoroutineUtil::Util_StopCoroutine(handle);
        handle = {};
        Engine::Time::SetTimeScale(1.0f);
    }
    Engine::RoutineHandle started =
        CoroutineUtil::Util_StartCoroutine(SlowMotion(slowSpeed, slowTime, handle));
    // With slowTime at 0 or below, the routine ends inside the start call and the returned handle
    // is empty, so there is nothing to store.
    if (started)
        handle = started;
}

}  // namespace Quarn::Util
