#pragma once
// Multicast events with the rules the game's notifications rely on:
// - Add appends; the same handler may be added more than once.
// - Remove takes away the last registration equal by target and method.
// - Invoke walks a snapshot: handlers added or removed meanwhile do not
//   change the running invoke.
// - A value-returning Invoke gives the last handler's result.
// - Copying an event copies its handler list (later changes do not share).
// std::function has no equality, so each registration carries an identity:
// an object and a member function, a free function, or a token for lambdas.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

// Returned by Add of a lambda; the only way to remove it again.
struct EventToken {
    uint64_t id = 0;
    bool operator==(const EventToken&) const = default;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
struct DelegateIdentity {
    const void* target = nullptr;
    const std::type_info* type = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    uint64_t token = 0;

    bool operator==(const DelegateIdentity& o) const {
        if (token != 0 || o.token != 0)
            return token == o.token;
        return target == o.target && type != nullptr && o.type != nullptr && *type == *o.type &&
               method == o.method;
    }

    template <class M>
    static DelegateIdentity Of(const void* target, M method) {
        static_assert(sizeof(M) <= 2 * sizeof(void*), "member pointer too large");
        DelegateIdentity id;
        id.target = target;
        id.type = &typeid(M);
        std::memcpy(id.method.data(), &method, sizeof(M));
        return id;
    }
};
uint64_t NextEventToken();
}  // namespace detail

template <class Signature>
class Event;

template <class R, class... Args>
class Event<R(Args...)> {
public:
    using Handler = std::function<R(Args...)>;

    Event() = default;
    Event(const Event& other) : _list(other._list) {}
    Event& operator=(const Event& other) {
        _list = other._list;
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // A lambda or other callable; remove it with the token.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
    EventToken Add(F&& handler) {
        detail::DelegateIdentity id;
        id.token = detail::NextEventToken();
        Append({id, Handler(std::forward<F>(handler))});
        return EventToken{id.token};
    }

    template <class T, class U>
    void Add(T* target, R (U::*method)(Args...)) {
        static_assert(std::is_base_of_v<U, T>);
        Append({detail::DelegateIdentity::Of(target, method), [target, method](Args... args) -> R {
                    return (target->*method)(std::forward<Args>(args)...);
                }});
    }

    void Add(R (*function)(Args...)) {
        Append({detail::DelegateIdentity::Of(nullptr, function), Handler(function)});
    }

    // Every handler of another event, in order, as `a += b` does.
    void Add(const Event& other) {
        if (!other._list)
            return;
        for (const auto& entry : *other._list)
            Append(entry);
    }

    bool Remove(EventToken token) {
        detail::DelegateIdentity id;
        id.token = token.id;
        return RemoveLast(id);
    }
    template <class T, class U>
    bool Remove(T* target, R (U::*method)(Args...)) {
        return RemoveLast(detail::DelegateIdentity::Of(target, method));
    }
    bool Remove(R (*function)(Args...)) {
        return RemoveLast(detail::DelegateIdentity::Of(nullptr, function));
    }

    // Replaces all handlers with one, as assigning a delegate does.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
    EventToken Set(F&& handler) {
        Clear();
        return Add(std::forward<F>(handler));
    }
    template <class T, class U>
    void Set(T* target, R (U::*method)(Args...)) {
        Clear();
        Add(target, method);
    }

    void Clear() { _list.reset(); }
    bool Empty() const { return !_list || _list->empty(); }
    explicit operator bool() const { return !Empty(); }
    size_t Count() const { return _list ? _list->size() : 0; }

    // With no handler a void event does nothing and a valued one returns R{}.
    R Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = _list;
        if constexpr (std::is_void_v<R>) {
            if (!snapshot)
                return;
            for (const auto& entry : *snapshot)
                entry.handler(args...);
        } else {
            R result{};
            if (!snapshot)
                return result;
            for (const auto& entry : *snapshot)
                result = entry.handler(args...);
            return result;
        }
    }
    R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        detail::DelegateIdentity id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    // The list is immutable once shared; every change makes a new one, so a
    // running Invoke keeps walking the list it started with.
    void Append(Entry entry) {
        auto next = _list ? std::make_shared<List>(*_list) : std::make_shared<List>();
        next->push_back(std::move(entry));
        _list = std::move(next);
    }

    bool RemoveLast(const detail::DelegateIdentity& id) {
        if (!_list)
            return false;
        for (size_t i = _list->size(); i-- > 0;) {
            if ((*_list)[i].id == id) {
                auto next = std::make_shared<List>(*_list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                if (next->empty()) {
                    _list.reset();
                } else {
                    _list = std::move(next);
                }
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<const List> _list;
};

}  // namespace Engine
