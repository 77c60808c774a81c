/*
 * Suspends coroutines on shared wait entries and resumes them from the main loop. NextFrame, Delay
 * and WaitUntil build an entry; co_await stores the coroutine handle in it, hooks the token and
 * queues it. RunContinuations, the token's callback or CancelAll then finishes it through Resume,
 * and await_resume turns a recorded cancellation or error into an exception. The done flag keeps
 * an entry from being resumed twice, and finished entries stay queued until Compact.
 */
#include "engine/task/Scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

std::vector<std::shared_ptr<detail::WaitEntry>>& Waits() {
    static std::vector<std::shared_ptr<detail::WaitEntry>> waits;
    return waits;
}

bool IsReady(detail::WaitEntry& e) {
    using Kind = detail::WaitEntry::Kind;
    switch (e.kind) {
        case Kind::NextFrame:
            return Time::FrameCount() > e.frame;
        case Kind::Delay:
            // The frame test makes even a zero or negative delay wait for a later frame.
            return Time::FrameCount() > e.frame && Scheduler::Now(e.delayType) >= e.deadline;
        case Kind::Until:
            return e.predicate();
    }
    return true;
}

void Resume(detail::WaitEntry& e) {
    // The entry is settled before h.resume(), because the coroutine may cancel tokens, queue new
    // waits or finish and free its frame in that call.
    e.done = true;
    e.registration.Dispose();
    auto h = e.handle;
    e.handle = nullptr;
    if (h)
        h.resume();
}

void Compact() {
    auto& waits = Waits();
    waits.erase(std::remove_if(waits.begin(), waits.end(), [](auto& e) { return e->done; }),
                waits.end());
}

}  // namespace

double Scheduler::Now(DelayType type) {
    switch (type) {
        case DelayType::Scaled:
            return Time::TimeAsDouble();
        case DelayType::Unscaled:
            return Time::UnscaledTimeAsDouble();
        case DelayType::Realtime:
            return Time::RealtimeSinceStartup();
    }
    return 0.0;
}

void Scheduler::Add(const std::shared_ptr<detail::WaitEntry>& entry) {
    Waits().push_back(entry);
}

void Scheduler::RunContinuations() {
    // A copy, because resumed coroutines can push to Waits(); their new waits are left for the
    // next pass. It also keeps each entry alive while it is resumed.
    auto snapshot = Waits();
    for (auto& e : snapshot) {
        // An earlier coroutine in this pass may have cancelled it.
        if (e->done)
            continue;
        bool ready = false;
        try {
            ready = IsReady(*e);
        } catch (...) {
            e->error = std::current_exception();
            ready = true;
        }
        if (ready)
            Resume(*e);
    }
    Compact();
}

void Scheduler::CancelAll() {
    // A coroutine may catch the cancellation and wait again; give it a few
    // rounds, then free what still waits.
    for (int round = 0; round < 16 && !Waits().empty(); ++round) {
        auto snapshot = Waits();
        for (auto& e : snapshot) {
            if (e->done)
                continue;
            e->canceled = true;
            Resume(*e);
        }
        Compact();
    }
    auto rest = std::move(Waits());
    Waits().clear();
    for (auto& e : rest) {
        if (!e->done && e->handle) {
            Log::Warning("A coroutine kept waiting through shutdown and was freed.");
            auto h = e->handle;
            e->handle = nullptr;
            e->done = true;
            // Destroying the frame runs its destructors, and a Task frame then abandons its state,
            // which frees the frames awaiting it.
            h.destroy();
        }
    }
}

size_t Scheduler::PendingCount() {
    return static_cast<size_t>(
        std::count_if(Waits().begin(), Waits().end(), [](auto& e) { return !e->done; }));
}

namespace detail {

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    entry->handle = h;
    entry->frame = Time::FrameCount();
    if (token.CanBeCanceled()) {
        // Weak, so a long-lived token does not keep the entry alive.
        std::weak_ptr<WaitEntry> weak = entry;
        entry->registration = token.Register([weak] {
            auto e = weak.lock();
            // Cancel runs from a moved-out list, where Dispose cannot withdraw this callback, so
            // done has to be tested here.
            if (!e || e->done)
                return;
            e->canceled = true;
            Resume(*e);
        });
    }
    Scheduler::Add(entry);
}

void WaitAwaiter::await_resume() {
    if (!entry)
        return;
    if (entry->canceled)
        throw OperationCanceled();
    if (entry->error)
        std::rethrow_exception(entry->error);
}

}  // namespace detail

detail::WaitAwaiter NextFrame(CancellationToken token) {
    auto e = std::make_shared<detail::WaitEntry>();
    e->kind = detail::WaitEntry::Kind::NextFrame;
    return {e, std::move(token)};
}

detail::WaitAwaiter Delay(double seconds, DelayType type, CancellationToken token) {
    auto e = std::make_shared<detail::WaitEntry>();
    e->kind = detail::WaitEntry::Kind::Delay;
    e->delayType = type;
    // Counted from this call, not from the co_await: Delay(0.5) called at 10.0 is due at 10.5 even
    // if awaited at 10.2.
    e->deadline = Scheduler::Now(type) + seconds;
    return {e, std::move(token)};
}

detail::WaitAwaiter Delay(double seconds, CancellationToken token) {
    return Delay(seconds, DelayType::Scaled, std::move(token));
}

detail::WaitAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    auto e = std::make_shared<detail::WaitEntry>();
    e->kind = detail::WaitEntry::Kind::Until;
    // Tested before any suspension, so a predicate that throws here throws straight to the caller
    // of WaitUntil.
    bool ready = predicate();
    e->predicate = std::move(predicate);
    return {e, std::move(token), ready};
}

detail::WaitAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitUntil([p = std::move(predicate)] { return !p(); }, std::move(token));
}

}  // namespace Engine
