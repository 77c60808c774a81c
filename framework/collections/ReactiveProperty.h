#pragma once
// A value that tells its observers whenever it changes. A new observer hears the current value at
// once, and a subscription can be tied to a scene component so that it ends by itself once the
// component is destroyed.
//
// Observers may subscribe, unsubscribe and even set the value while they are being told of a
// change. Each round of telling works on the observers that were subscribed when it began and
// skips those that left meanwhile. A value set during a round is stored at once and told in a
// further round when the running one ends, so every observer hears the values in the same order.
// Observers that keep changing the value back and forth would never settle: after
// MAX_NOTIFY_ROUNDS rounds for one change the setter gets an error instead of hanging.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "framework/collections/ArgumentErrors.h"
#include "framework/collections/Callback.h"
#include "framework/collections/IDisposable.h"

namespace VexilFramework::Util {

inline constexpr int MAX_NOTIFY_ROUNDS = 64;

template <class T>
class ReactiveProperty {
public:
    using Observer = Callback<void(T)>;

    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initialValue)
        : _value(std::move(initialValue)), _observers(std::make_shared<ObserverList>()) {}

    // Copies would share the observer list with their original; a property is one value.
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }  // NOLINT: reads as the value it holds

    void SetValue(T value) {
        if (_value == value)
            return;
        _value = std::move(value);
        if (_notifying) {
            _pending = true;
            return;
        }
        NotifyRounds();
    }

    // Ties nothing to a component.
    std::shared_ptr<IDisposable> Subscribe(const Observer& observer) {
        return Subscribe(observer, nullptr);
    }

    // monoBehaviour is a handle that reads as false once its component is gone, such as
    // Engine::Ref<T>, or nullptr. Null when the observer is already subscribed.
    template <class ComponentRef>
    std::shared_ptr<IDisposable> Subscribe(const Observer& observer,
                                           const ComponentRef& monoBehaviour) {
        static_assert(!std::is_pointer_v<ComponentRef>,
                      "a raw pointer cannot tell when its component is destroyed; pass a Ref");
        if (!observer)
            throw ArgumentNullException("observer");
        if (Holds(*_observers, observer))
            return nullptr;
        _observers->push_back(std::make_shared<Slot>(Slot{observer, true}));
        // Registered before the first call, so an observer whose first call fails, or that
        // unsubscribes during it, can still be unsubscribed.
        auto handle = std::make_shared<Unsubscriber<T>>(_observers, observer);
        _subscriptions[observer] = handle;
        observer(_value);
        if constexpr (!std::is_same_v<ComponentRef, std::nullptr_t>) {
            if (static_cast<bool>(monoBehaviour))
                ObserveDestroy(monoBehaviour, handle).Forget();
        }
        return handle;
    }

    void Unsubscribe(const Observer& observer) {
        auto found = _subscriptions.find(observer);
        if (found == _subscriptions.end())
            return;
        std::shared_ptr<Unsubscriber<T>> handle = found->second;
        _subscriptions.erase(found);
        handle->Dispose();
    }

private:
    // An observer stays in its slot while a round that copied the list is running, so the round
    // can tell that it has left since.
    struct Slot {
        Observer observer;
        bool subscribed;
    };
    using ObserverList = std::vector<std::shared_ptr<Slot>>;

    static bool Holds(const ObserverList& list, const Observer& observer) {
        return std::any_of(list.begin(), list.end(),
                           [&](const auto& slot) { return slot->observer == observer; });
    }

    // The handle shares the observer list, so disposing it stays safe after the property is gone.
    template <class TObserver>
    class Unsubscriber : public IDisposable {
    public:
        Unsubscriber(std::shared_ptr<ObserverList> observers, Callback<void(TObserver)> observer)
            : _observers(std::move(observers)), _observer(std::move(observer)) {}

        void Dispose() override {
            if (!_observer)
                return;
            auto found =
                std::find_if(_observers->begin(), _observers->end(),
                             [&](const auto& slot) { return slot->observer == _observer; });
            if (found == _observers->end())
                return;
            (*found)->subscribed = false;
            _observers->erase(found);
        }

    private:
        std::shared_ptr<ObserverList> _observers;
        Callback<void(TObserver)> _observer;
    };

    // Runs independently of the component it watches, so it keeps watching while the component
    // is inactive and is still there when the component is destroyed.
    template <class ComponentRef>
    static Engine::Task<void> ObserveDestroy(ComponentRef monoBehaviour,
                                             std::shared_ptr<Unsubscriber<T>> handle) {
        while (static_cast<bool>(monoBehaviour))
            co_await Engine::NextFrame();
        handle->Dispose();
    }

    void NotifyRounds() {
        struct Scope {
            ReactiveProperty& owner;
            explicit Scope(ReactiveProperty& o) : owner(o) { owner._notifying = true; }
            ~Scope() {
                owner._notifying = false;
                owner._pending = false;
            }
        } scope(*this);
        for (int round = 1;; ++round) {
            _pending = false;
            T told = _value;
            NotifyObservers(told);
            if (!_pending || _value == told)
                return;
            if (round >= MAX_NOTIFY_ROUNDS) {
                throw std::logic_error(
                    "ReactiveProperty: observers kept changing the value while being told of it");
            }
        }
    }

    void NotifyObservers(const T& value) {
        ObserverList round = *_observers;
        for (const auto& slot : round) {
            if (slot->subscribed)
                slot->observer(value);
        }
    }

    T _value;
    std::shared_ptr<ObserverList> _observers;
    std::unordered_map<Observer, std::shared_ptr<Unsubscriber<T>>, CallbackHash> _subscriptions;
    bool _notifying = false;
    bool _pending = false;
};

}  // namespace VexilFramework::Util
