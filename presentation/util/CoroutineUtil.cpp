/*
 * Runs routines on one shared scene component, so that callers need no component of their own to
 * start, delay or stop them. Starting and stopping go through Instance, which makes a host when
 * there is none to use. Stopping everything looks at the stored reference directly instead.
 */
#include "presentation/util/CoroutineUtil.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Quarn::Util {

ZEMBRANT_REGISTER_COMPONENT(CoroutineUtil, "CoroutineUtil");

namespace {

// The callback is taken by value because the coroutine frame must own it across the wait. An empty
// one is skipped, since calling it would throw std::bad_function_call.
Engine::Routine WaitThenCall(float delayTime, std::function<void()> callback) {
    co_yield Engine::WaitForSeconds{delayTime};
    if (callback)
        callback();
}

}  // namespace

Engine::Ref<CoroutineUtil>& CoroutineUtil::_inst() {
    static Engine::Ref<CoroutineUtil> host;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::StaticReset::Register("CoroutineUtil", [] {
            host.Reset();
            resetRegistered = false;
        });
    }
    return host;
}

CoroutineUtil* CoroutineUtil::Instance() {
    Engine::Ref<CoroutineUtil>& host = _inst();
    // A host marked for destruction can still be reached through the reference, so it is tested
    // separately; a routine started on it would end with it.
    if (host.Get() == nullptr || host->IsPendingDestroy()) {
        Engine::GameObject* object = Engine::GameObject::Create(HOST_NAME);
        host = Engine::Ref<CoroutineUtil>(object->AddComponent<CoroutineUtil>());
    }
    return host.Get();
}

Engine::RoutineHandle CoroutineUtil::DelayCoroutine(float delayTime,
                                                    std::function<void()> callback) {
    return Instance()->StartRoutine(WaitThenCall(delayTime, std::move(callback)));
}

Engine::RoutineHandle CoroutineUtil::Util_StartCoroutine(Engine::Routine enumerator) {
    return Instance()->StartRoutine(std::move(enumerator));
}

void CoroutineUtil::Util_StopCoroutine(Engine::RoutineHandle coroutine) {
    if (!coroutine) {
        Engine::Log::Error("coroutine is null");
        return;
    }
    Instance()->StopRoutine(coroutine);
}

void CoroutineUtil::AllStopCoroutine() {
    // Going through Instance here would create a host only to stop nothing on it.
    if (CoroutineUtil* host = _inst().Get())
        host->StopAllRoutines();
}

Engine::RoutineHandle CoroutineUtil::StartRoutine(Engine::Routine routine) {
    return StartCoroutine(std::move(routine));
}

void CoroutineUtil::StopRoutine(Engine::RoutineHandle handle) {
    StopCoroutine(handle);
}

void CoroutineUtil::StopAllRoutines() {
    StopAllCoroutines();
}

}  // namespace Quarn::Util
