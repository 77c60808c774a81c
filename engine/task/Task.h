#pragma once
// Awaitable tasks as C++20 coroutines, resumed on the main loop.
// - A task starts eagerly: its first segment runs inside the call.
// - Awaiting a finished task continues inline.
// - A failure travels to whoever awaits; a task nobody awaits is started with
//   Forget(), which logs its failure instead of losing it.
// - A coroutine frame always frees itself when it finishes. A frame waiting
//   on something that can no longer finish (its producer is gone) is freed
//   with the chain of frames waiting on it.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/task/Cancellation.h"

namespace Engine {

template <class T = void>
class Task;

// The message of a failure: what() of an exception, else "unknown failure".
std::string DescribeFailure(std::exception_ptr error);

namespace detail {

void LogForgottenFailure(std::exception_ptr error);
void LogUnobservedFailure(std::exception_ptr error);

struct TaskStateBase {
    bool done = false;
    bool forgotten = false;
    bool observed = false;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> continuations;
    std::vector<std::function<void()>> callbacks;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase() {
        if (done && error && !observed && !forgotten)
            LogUnobservedFailure(error);
    }

    bool IsCanceled() const;

    // Marks the task finished and wakes everything that waits on it.
    void Complete() {
        done = true;
        if (error && forgotten)
            LogForgottenFailure(error);
        auto conts = std::move(continuations);
        continuations.clear();
        auto cbs = std::move(callbacks);
        callbacks.clear();
        for (auto& cb : cbs)
            cb();
        for (auto& c : conts)
            c.resume();
    }

    // The producer went away without finishing: free the waiting frames,
    // which in turn abandons whatever waits on them.
    void Abandon() {
        if (done)
            return;
        auto conts = std::move(continuations);
        continuations.clear();
        callbacks.clear();
        for (auto& c : conts)
            c.destroy();
    }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    ~PromiseBase() {
        // Destroyed before reaching its end: nothing will ever finish it.
        if (!state->done)
            state->Abandon();
    }

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            // The frame goes first; the state lives on in the task handles.
            std::shared_ptr<TaskState<T>> state = h.promise().state;
            state->done = true;  // so the promise's destructor does not abandon it
            h.destroy();
            state->Complete();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->error = std::current_exception(); }
};

}  // namespace detail

template <class T>
class Task {
public:
    using State = detail::TaskState<T>;

    struct promise_type : detail::PromiseBase<T> {
        Task get_return_object() { return Task(this->state); }
        template <class U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    static Task FromResult(T value) {
        auto s = std::make_shared<State>();
        s->value.emplace(std::move(value));
        s->done = true;
        return Task(s);
    }
    static Task FromException(std::exception_ptr e) {
        auto s = std::make_shared<State>();
        s->error = e;
        s->done = true;
        return Task(s);
    }

    bool IsValid() const { return static_cast<bool>(_state); }
    bool IsCompleted() const { return _state && _state->done; }
    bool IsFaulted() const { return IsCompleted() && _state->error && !_state->IsCanceled(); }
    bool IsCanceled() const { return IsCompleted() && _state->IsCanceled(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !_state->error; }
    std::exception_ptr Exception() const { return _state ? _state->error : nullptr; }

    // The value of a finished task; rethrows its failure.
    T Result() const {
        Require();
        _state->observed = true;
        if (_state->error)
            std::rethrow_exception(_state->error);
        return *_state->value;
    }

    void Forget() {
        if (!_state)
            return;
        _state->forgotten = true;
        if (_state->done && _state->error)
            detail::LogForgottenFailure(_state->error);
    }

    // Runs the callback when the task finishes (at once when it has).
    void OnCompleted(std::function<void()> cb) const {
        if (!_state)
            return;
        if (_state->done) {
            cb();
        } else {
            _state->callbacks.push_back(std::move(cb));
        }
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> h) { state->continuations.push_back(h); }
        T await_resume() {
            state->observed = true;
            if (state->error)
                std::rethrow_exception(state->error);
            return std::move(*state->value);
        }
    };
    Awaiter operator co_await() const {
        Require();
        return Awaiter{_state};
    }

    const std::shared_ptr<State>& StatePtr() const { return _state; }

private:
    void Require() const {
        if (!_state)
            throw std::logic_error("awaiting an empty task");
    }
    std::shared_ptr<State> _state;
};

template <>
class Task<void> {
public:
    using State = detail::TaskState<void>;

    struct promise_type : detail::PromiseBase<void> {
        Task get_return_object() { return Task(this->state); }
        void return_void() {}
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    static Task CompletedTask() {
        auto s = std::make_shared<State>();
        s->done = true;
        return Task(s);
    }
    static Task FromException(std::exception_ptr e) {
        auto s = std::make_shared<State>();
        s->error = e;
        s->done = true;
        return Task(s);
    }

    bool IsValid() const { return static_cast<bool>(_state); }
    bool IsCompleted() const { return _state && _state->done; }
    bool IsFaulted() const { return IsCompleted() && _state->error && !_state->IsCanceled(); }
    bool IsCanceled() const { return IsCompleted() && _state->IsCanceled(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !_state->error; }
    std::exception_ptr Exception() const { return _state ? _state->error : nullptr; }

    void GetResult() const {
        Require();
        _state->observed = true;
        if (_state->error)
            std::rethrow_exception(_state->error);
    }

    void Forget() {
        if (!_state)
            return;
        _state->forgotten = true;
        if (_state->done && _state->error)
            detail::LogForgottenFailure(_state->error);
    }

    void OnCompleted(std::function<void()> cb) const {
        if (!_state)
            return;
        if (_state->done) {
            cb();
        } else {
            _state->callbacks.push_back(std::move(cb));
        }
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> h) { state->continuations.push_back(h); }
        void await_resume() {
            state->observed = true;
            if (state->error)
                std::rethrow_exception(state->error);
        }
    };
    Awaiter operator co_await() const {
        Require();
        return Awaiter{_state};
    }

    const std::shared_ptr<State>& StatePtr() const { return _state; }

private:
    void Require() const {
        if (!_state)
            throw std::logic_error("awaiting an empty task");
    }
    std::shared_ptr<State> _state;
};

// A task finished from outside a coroutine (a callback, an event).
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _producer(std::make_shared<Producer>()) {}

    Task<T> GetTask() const { return Task<T>(_producer->state); }
    bool IsCompleted() const { return _producer->state->done; }

    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    bool TrySetResult(U value) {
        if (IsCompleted())
            return false;
        _producer->state->value.emplace(std::move(value));
        _producer->state->Complete();
        return true;
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    bool TrySetResult() {
        if (IsCompleted())
            return false;
        _producer->state->Complete();
        return true;
    }
    bool TrySetException(std::exception_ptr e) {
        if (IsCompleted())
            return false;
        _producer->state->error = e;
        _producer->state->Complete();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

private:
    struct Producer {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        ~Producer() { state->Abandon(); }
    };
    std::shared_ptr<Producer> _producer;
};

// Waits for every task; then rethrows the first failure in list order.
Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    std::vector<T> results;
    for (auto& t : tasks) {
        try {
            results.push_back(co_await t);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
    co_return results;
}

}  // namespace Engine
