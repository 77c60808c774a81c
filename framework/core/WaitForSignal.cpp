/*
 * Both waits check the flag before they suspend and clear it on leaving, so a signal raised
 * beforehand ends them without suspending.
 */
#include "framework/core/WaitForSignal.h"

#include "engine/task/Scheduler.h"

namespace VexilFramework::Util {

Engine::Routine WaitForSignal::Wait() {
    while (!_signal)
        co_yield nullptr;
    _signal = false;
}

void AwaitForSignal::Wait() {
    TaskWait().Forget();
}

Engine::Task<> AwaitForSignal::TaskWait() {
    while (!_signal)
        co_await Engine::NextFrame();
    _signal = false;
}

}  // namespace VexilFramework::Util
