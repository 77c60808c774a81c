#pragma once
// The listener list of a UI control (a button's click, a toggle's change).
// Listeners added at run time are not copied when the object is cloned.
#include <functional>

#include "engine/core/Event.h"

namespace Engine {

template <class... Args>
class UiEvent {
public:
    EventToken AddListener(std::function<void(Args...)> listener) {
        return _event.Add(std::move(listener));
    }
    void RemoveListener(EventToken token) { _event.Remove(token); }
    void RemoveAllListeners() { _event.Clear(); }
    size_t ListenerCount() const { return _event.Count(); }
    // In the order added; a listener that throws stops the ones after it.
    void Invoke(Args... args) const { _event.Invoke(args...); }

private:
    Event<void(Args...)> _event;
};

}  // namespace Engine
