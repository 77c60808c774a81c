/*
 * Runs queued animation steps entry by entry in a forgotten coroutine. The builder calls fill a
 * shared State, and Play passes that State, a token and a run number to Run, which awaits
 * RunEntries and then settles the playing flag and the completion action. Successive runs share
 * one queue, so the run number tells them apart. The token is tested between entries and not
 * handed to a step, so an entry under way finishes by itself.
 */
#include "presentation/tween/DoTweenSequence.h"

#include <exception>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/task/Scheduler.h"

namespace Quarn::Tween {
namespace {

using State = DoTweenSequence::State;
using Step = DoTweenSequence::Step;

// Serves as the leading step of a group whose joined steps have no appended step to go with.
Engine::Task<void> ZeroWait() {
    co_await Engine::Delay(0.0, Engine::DelayType::Scaled);
}

bool OwnerExists(const State& s) {
    return s.owner.Get() != nullptr;
}

bool OwnerActive(const State& s) {
    Engine::Component* owner = s.owner.Get();
    return owner != nullptr && owner->GetGameObject()->ActiveSelf();
}

Engine::Task<void> Start(const Step& step) {
    // An empty function counts as a finished step; calling it would throw std::bad_function_call.
    if (!step)
        return Engine::Task<void>::CompletedTask();
    // A step that throws before returning its task becomes a failed task, so the other steps of
    // its group still start and the failure surfaces through WhenAll.
    try {
        return step();
    } catch (...) {
        return Engine::Task<void>::FromException(std::current_exception());
    }
}

Engine::Task<void> RunGroup(DoTweenSequence::Group group) {
    // Every task is started before the first wait, which makes the group parallel: one step with
    // two joined ones gives three tasks.
    std::vector<Engine::Task<void>> started;
    started.reserve(group.joined.size() + 1);
    started.push_back(Start(group.step));
    for (const Step& joined : group.joined)
        started.push_back(Start(joined));
    co_await Engine::WhenAll(std::move(started));
}

// The entry is taken by value so that it lives in the coroutine frame; the pointer into it stays
// valid across the wait.
Engine::Task<void> RunEntry(DoTweenSequence::Entry entry) {
    if (auto* wait = std::get_if<DoTweenSequence::Wait>(&entry)) {
        co_await Engine::Delay(wait->seconds, wait->isRealTime ? Engine::DelayType::Unscaled
                                                               : Engine::DelayType::Scaled);
    } else {
        co_await RunGroup(std::move(std::get<DoTweenSequence::Group>(entry)));
    }
}

// The joins that no Append took run together after the queue.
Engine::Task<void> RunPendingJoins(State& s) {
    if (s.parallelSteps.empty())
        co_return;
    DoTweenSequence::Group group{ZeroWait, s.parallelSteps};
    // Emptied before the wait, so a Join made while this group runs is kept for later and not
    // wiped.
    s.parallelSteps.clear();
    co_await RunGroup(std::move(group));
}

Engine::Task<void> RunEntries(std::shared_ptr<State> s, Engine::CancellationToken token) {
    if (!OwnerActive(*s))
        co_return;
    // Joins can be left over with the queue already drained: after Append(a), Join(b) and Play, a
    // second Play while a is running finds only b.
    if (s->steps.empty() && !s->parallelSteps.empty()) {
        if (token.IsCancellationRequested())
            co_return;
        co_await RunPendingJoins(*s);
    }
    while (!s->steps.empty() && OwnerActive(*s) && !token.IsCancellationRequested()) {
        // Taken off the queue before the wait, so a newer run on the same queue cannot start this
        // entry again.
        DoTweenSequence::Entry entry = std::move(s->steps.front());
        s->steps.pop_front();
        co_await RunEntry(std::move(entry));
        if (!OwnerExists(*s))
            co_return;
    }
    co_await RunPendingJoins(*s);
}

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Engine::OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

Engine::Task<void> Run(std::shared_ptr<State> s, Engine::CancellationToken token, uint64_t run) {
    // The failure is held back until the flag and the completion action are settled, then rethrown
    // unless it is a cancellation.
    std::exception_ptr failure;
    try {
        co_await RunEntries(s, token);
    } catch (...) {
        failure = std::current_exception();
    }
    // If run 1 is replaced by run 2, latestRun is 2 when run 1 ends, so run 1 leaves the flag to
    // run 2.
    if (s->latestRun == run) {
        s->isPlaying = false;
        if (s->onComplete) {
            // Called through a copy, because the action may itself call OnComplete and replace the
            // stored function.
            auto onComplete = s->onComplete;
            onComplete();
        }
    }
    if (failure && !IsCancellation(failure))
        std::rethrow_exception(failure);
}

}  // namespace

DoTweenSequence::DoTweenSequence(Engine::Component* owner) : _state(std::make_shared<State>()) {
    _state->owner = Engine::Ref<Engine::Component>(owner);
}

DoTweenSequence& DoTweenSequence::Append(Step tweenStep) {
    Group group{std::move(tweenStep), std::move(_state->parallelSteps)};
    // A moved-from vector has no guaranteed content, so it is emptied explicitly for the next
    // Join.
    _state->parallelSteps.clear();
    _state->steps.emplace_back(std::move(group));
    return *this;
}

DoTweenSequence& DoTweenSequence::Join(Step tweenStep) {
    _state->parallelSteps.push_back(std::move(tweenStep));
    // The step is already in parallelSteps here, so this Append takes it into its group.
    if (_state->steps.empty())
        Append(ZeroWait);
    return *this;
}

DoTweenSequence& DoTweenSequence::Delay(float seconds, bool isRealTime) {
    _state->steps.emplace_back(Wait{seconds, isRealTime});
    return *this;
}

DoTweenSequence& DoTweenSequence::OnComplete(std::function<void()> callback) {
    _state->onComplete = std::move(callback);
    return *this;
}

void DoTweenSequence::Play() {
    if (!OwnerActive(*_state))
        return;
    Kill();
    _state->isPlaying = true;
    _state->cancellationTokenSource = std::make_shared<Engine::CancellationTokenSource>();
    uint64_t run = ++_state->latestRun;
    Run(_state, _state->cancellationTokenSource->Token(), run).Forget();
}

// The flag drops at once, while the current entry may still be running; IsPlaying can therefore be
// false before the motion ends.
void DoTweenSequence::Kill() {
    if (_state->cancellationTokenSource) {
        _state->cancellationTokenSource->Cancel();
        _state->cancellationTokenSource.reset();
    }
    _state->isPlaying = false;
}

bool DoTweenSequence::IsPlaying() const {
    return _state->isPlaying;
}

}  // namespace Quarn::Tween
