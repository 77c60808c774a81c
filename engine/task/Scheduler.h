#pragma once
// The main loop's queue of waiting coroutines and the awaitables built on it.
// Waits resume in the runtime's continuation phase, in the order they began.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/task/Cancellation.h"

namespace Engine {

enum class DelayType {
    Scaled,    // game time: stands still while the time scale is 0
    Unscaled,  // frame time regardless of the time scale
    Realtime,  // the back end's real clock
};

namespace detail {
struct WaitEntry {
    std::coroutine_handle<> handle;
    enum class Kind { NextFrame, Delay, Until } kind = Kind::NextFrame;
    int64_t frame = 0;
    double deadline = 0.0;
    DelayType delayType = DelayType::Scaled;
    std::function<bool()> predicate;
    CancellationRegistration registration;
    bool done = false;
    bool canceled = false;
    std::exception_ptr error;
};
}  // namespace detail

class Scheduler {
public:
    static void Add(const std::shared_ptr<detail::WaitEntry>& entry);
    // One pass over the waits that existed when it began.
    static void RunContinuations();
    // Ends every wait with OperationCanceled, so each coroutine unwinds.
    static void CancelAll();
    static size_t PendingCount();
    static double Now(DelayType type);
};

namespace detail {
struct WaitAwaiter {
    std::shared_ptr<WaitEntry> entry;
    CancellationToken token;
    bool ready = false;

    bool await_ready() {
        token.ThrowIfCancellationRequested();
        return ready;
    }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume();
};
}  // namespace detail

// Resumes in the continuation phase of the next frame.
detail::WaitAwaiter NextFrame(CancellationToken token = {});
// Resumes once `seconds` of the chosen time have passed (at least one pass).
detail::WaitAwaiter Delay(double seconds, DelayType type = DelayType::Scaled,
                          CancellationToken token = {});
detail::WaitAwaiter Delay(double seconds, CancellationToken token);
// Continues inline when the predicate already holds; otherwise checks it once
// per frame. A predicate that throws ends the wait with its failure.
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token = {});

}  // namespace Engine
