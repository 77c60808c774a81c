#pragma once
// A multicast event with one or two arguments that refuses duplicate handlers and always holds
// one empty handler of its own, so firing never has to test for an empty event.
#include <algorithm>
#include <vector>

#include "framework/collections/Callback.h"

namespace VexilFramework::Util {

template <class... Ts>
requires(sizeof...(Ts) == 1 || sizeof...(Ts) == 2) class EventUpdatedHandler {
public:
    using HandlerType = Callback<void(Ts...)>;

    // The public face of the handler list: adding skips a handler that is already held, and
    // the empty handler cannot be removed because nobody outside can name it.
    class HandlerEvent {
    public:
        explicit HandlerEvent(EventUpdatedHandler& owner) : _owner(owner) {}

        void Add(const HandlerType& handler) {
            if (std::find(_owner._Handler.begin(), _owner._Handler.end(), handler) !=
                _owner._Handler.end()) {
                return;
            }
            _owner.CombineHandler(handler);
        }
        void Remove(const HandlerType& handler) {
            if (std::find(_owner._Handler.begin(), _owner._Handler.end(), handler) ==
                _owner._Handler.end()) {
                return;
            }
            _owner.RemoveHandler(handler);
        }
        HandlerEvent& operator+=(const HandlerType& handler) {
            Add(handler);
            return *this;
        }
        HandlerEvent& operator-=(const HandlerType& handler) {
            Remove(handler);
            return *this;
        }

    private:
        EventUpdatedHandler& _owner;
    };

    EventUpdatedHandler() : _Handler{EmptyHandler()} {}

    HandlerEvent Handler() { return HandlerEvent(*this); }

    // Calls the handlers held when firing began, in the order they were added; handlers added
    // or removed meanwhile take effect from the next firing on.
    void OnFire(Ts... parms) {
        std::vector<HandlerType> handlers = _Handler;
        for (const HandlerType& handler : handlers)
            handler(parms...);
    }

private:
    // One per closed type, made on first use.
    static const HandlerType& EmptyHandler() {
        static const HandlerType empty = [](Ts...) {};
        return empty;
    }

    // Plain multicast combine and remove: adding null adds nothing, removing takes the last
    // equal registration.
    void CombineHandler(const HandlerType& handler) {
        if (handler)
            _Handler.push_back(handler);
    }
    void RemoveHandler(const HandlerType& handler) {
        for (size_t i = _Handler.size(); i-- > 0;) {
            if (_Handler[i] == handler) {
                _Handler.erase(_Handler.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::vector<HandlerType> _Handler;
};

}  // namespace VexilFramework::Util
