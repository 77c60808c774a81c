#pragma once
// A callback that knows who it is. The observer and callback lists refuse duplicates and remove
// by equality, and std::function has no equality, so each callback carries an identity:
// - a free function: equal to every callback of the same function;
// - a member function bound to a target: equal when target and method are the same;
// - a lambda or other function object: each wrapping is its own identity, shared by its copies,
//   so keep the Callback to remove it later.
// The callable is shared by all copies, so a copy taken before a call keeps it alive even when
// the call removes the callback from its list.
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace VexilFramework::Util {

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() noexcept = default;
    Callback(std::nullptr_t) noexcept {}  // NOLINT: a null callback converts like a null pointer

    Callback(R (*function)(Args...)) {  // NOLINT: free functions convert as delegates do
        if (function == nullptr)
            return;
        _function = std::make_shared<const std::function<R(Args...)>>(function);
        _identity = Identity::Of(nullptr, function);
    }

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Callback> && !std::is_pointer_v<std::decay_t<F>> &&
             std::is_invocable_r_v<R, F&, Args...>)
        Callback(F function)  // NOLINT: lambdas convert as delegates do
        : _function(std::make_shared<const std::function<R(Args...)>>(std::move(function))) {
        _identity.target = _function.get();
    }

    template <class T, class U>
    requires std::is_base_of_v<U, T>
    static Callback Bind(T* target, R (U::*method)(Args...)) {
        Callback callback;
        callback._function =
            std::make_shared<const std::function<R(Args...)>>([target, method](Args... args) -> R {
                return (target->*method)(std::forward<Args>(args)...);
            });
        callback._identity = Identity::Of(static_cast<const void*>(target), method);
        return callback;
    }

    template <class T, class U>
    requires std::is_base_of_v<U, T>
    static Callback Bind(const T* target, R (U::*method)(Args...) const) {
        Callback callback;
        callback._function =
            std::make_shared<const std::function<R(Args...)>>([target, method](Args... args) -> R {
                return (target->*method)(std::forward<Args>(args)...);
            });
        callback._identity = Identity::Of(static_cast<const void*>(target), method);
        return callback;
    }

    explicit operator bool() const noexcept { return _function != nullptr; }

    // Calling a null callback is an error, as calling a null delegate is.
    R operator()(Args... args) const {
        if (!_function)
            throw std::bad_function_call();
        return (*_function)(std::forward<Args>(args)...);
    }

    friend bool operator==(const Callback& a, const Callback& b) noexcept {
        if (!a._function || !b._function)
            return !a._function && !b._function;
        return a._identity == b._identity;
    }

    size_t Hash() const noexcept {
        if (!_function)
            return 0;
        size_t hash = std::hash<const void*>()(_identity.target);
        for (unsigned char byte : _identity.method)
            hash = hash * 31 + byte;
        return hash;
    }

private:
    struct Identity {
        const void* target = nullptr;
        const std::type_info* type = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};

        template <class M>
        static Identity Of(const void* target, M method) {
            static_assert(sizeof(M) <= 2 * sizeof(void*), "member pointer too large");
            Identity identity;
            identity.target = target;
            identity.type = &typeid(M);
            std::memcpy(identity.method.data(), &method, sizeof(M));
            return identity;
        }

        bool operator==(const Identity& o) const noexcept {
            bool sameType =
                type == o.type || (type != nullptr && o.type != nullptr && *type == *o.type);
            return target == o.target && sameType && method == o.method;
        }
    };

    std::shared_ptr<const std::function<R(Args...)>> _function;
    Identity _identity;
};

struct CallbackHash {
    template <class Signature>
    size_t operator()(const Callback<Signature>& callback) const noexcept {
        return callback.Hash();
    }
};

}  // namespace VexilFramework::Util
