#pragma once
// The shared host of frame-stepped routines: a scene object "CoroutineUtill"
// made on first use. It is not kept across scene loads; when it is gone the
// next use makes another, and the routines it ran end with it.
#include <functional>

#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Util {

class CoroutineUtil : public BehaviourBase {
public:
    static constexpr const char* HOST_NAME = "CoroutineUtill";

    // Shared waits in scaled time; routines yield these instead of their own.
    static constexpr Engine::WaitForSeconds Wait_1s{1.0f};
    static constexpr Engine::WaitForSeconds Wait_2s{2.0f};
    static constexpr Engine::WaitForSeconds Wait_3s{3.0f};
    static constexpr Engine::WaitForSeconds Wait_5s{5.0f};
    static constexpr Engine::WaitForSeconds Wait_500ms{0.5f};
    static constexpr Engine::WaitForSeconds Wait_100ms{0.1f};

    // Waits delayTime seconds of game time, then runs the callback if set.
    static Engine::RoutineHandle DelayCoroutine(float delayTime, std::function<void()> callback);
    // Runs to the first yield inside the call; a routine that ends there gets
    // an empty handle.
    static Engine::RoutineHandle Util_StartCoroutine(Engine::Routine enumerator);
    // An empty handle writes "coroutine is null" and stops nothing.
    static void Util_StopCoroutine(Engine::RoutineHandle coroutine);
    // Every routine of the host, if there is a host.
    static void AllStopCoroutine();

private:
    static CoroutineUtil* Instance();
    static Engine::Ref<CoroutineUtil>& _inst();

    Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    void StopRoutine(Engine::RoutineHandle handle);
    void StopAllRoutines();
};

}  // namespace Quarn::Util
