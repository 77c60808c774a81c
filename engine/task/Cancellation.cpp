/*
 * Keeps callbacks in a state that a source and its tokens share and that registrations hold only
 * weakly. Register adds an entry under a fresh id, and Dispose removes it by that id. Cancel sets
 * the flag once and runs what is still listed.
 */
#include "engine/task/Cancellation.h"

#include <algorithm>

namespace Engine {

void CancellationRegistration::Dispose() {
    if (auto state = _state.lock()) {
        auto& cbs = state->callbacks;
        cbs.erase(
            std::remove_if(cbs.begin(), cbs.end(), [this](auto& e) { return e.first == _id; }),
            cbs.end());
    }
    _state.reset();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state)
        return {};
    if (_state->cancelled) {
        callback();
        return {};
    }
    uint64_t id = _state->nextId++;
    _state->callbacks.emplace_back(id, std::move(callback));
    return CancellationRegistration(_state, id);
}

void CancellationTokenSource::Cancel() {
    if (_state->cancelled)
        return;
    _state->cancelled = true;
    // The list is moved out first, so a callback that disposes or registers cannot disturb this
    // loop; a late Register sees the flag and runs at once.
    auto callbacks = std::move(_state->callbacks);
    _state->callbacks.clear();
    // Keep the state alive while callbacks run: one may drop the last source.
    auto keep = _state;
    for (auto& [id, cb] : callbacks)
        cb();
}

std::shared_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinked(
    const CancellationToken& a, const CancellationToken& b) {
    auto linked = std::make_shared<CancellationTokenSource>();
    // Weak, so callbacks left in the parents do not keep the linked source alive.
    std::weak_ptr<CancellationTokenSource> weak = linked;
    auto cancel = [weak] {
        if (auto s = weak.lock())
            s->Cancel();
    };
    a.Register(cancel);
    b.Register(cancel);
    return linked;
}

}  // namespace Engine
