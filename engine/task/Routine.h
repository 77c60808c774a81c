/*
 * Holds a coroutine frame together with what it last yielded. A co_yield stores an instruction in
 * the promise and suspends; RoutineRunner reads it there through Handle and resumes the frame when
 * the wait is over. Routine is the frame's single owner, so destroying or overwriting it destroys
 * the frame, even one suspended midway.
 */
#pragma once
// Frame-stepped routines: a coroutine that yields an instruction and is
// stepped once per frame by its host component. Starting one runs it up to
// its first yield inside the call; stopping it (or disabling or destroying
// its host) frees it where it stands.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace Engine {

class Component;
class Routine;

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
// First tested on a later frame than the yield, even if it already holds, and then on each step
// until true.
struct WaitUntilTrue {
    std::function<bool()> predicate;
};

using YieldInstruction =
    std::variant<std::monostate, WaitForSeconds, WaitForSecondsRealtime, WaitUntilTrue>;

class Routine {
public:
    struct promise_type {
        YieldInstruction instruction;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // The body does not run until RoutineRunner::Start resumes it, after host and id are set.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stays suspended at the end so that done() and error can still be read; Routine frees the
        // frame.
        std::suspend_always final_suspend() noexcept { return {}; }
        void unhandled_exception() noexcept { error = std::current_exception(); }
        void return_void() {}
        // A co_yield nullptr waits for the next frame and nothing else.
        std::suspend_always yield_value(std::nullptr_t) {
            instruction = std::monostate{};
            return {};
        }
        std::suspend_always yield_value(YieldInstruction i) {
            instruction = std::move(i);
            return {};
        }
        std::suspend_always yield_value(WaitForSeconds i) {
            instruction = i;
            return {};
        }
        std::suspend_always yield_value(WaitForSecondsRealtime i) {
            instruction = i;
            return {};
        }
        std::suspend_always yield_value(WaitUntilTrue i) {
            instruction = std::move(i);
            return {};
        }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : _handle(h) {}
    // The source is left empty, so the frame is destroyed once.
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            // The frame held until now goes first, or it would leak.
            Destroy();
            _handle = std::exchange(o._handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }
    std::coroutine_handle<promise_type> Handle() const { return _handle; }

private:
    void Destroy() {
        if (_handle)
            _handle.destroy();
        _handle = nullptr;
    }
    std::coroutine_handle<promise_type> _handle;
};

// Id 0 means no routine; real ids start at 1, so Stop and IsRunning match nothing for it.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class RoutineRunner {
public:
    // Runs to the first yield now; a routine that finishes there gets no handle.
    static RoutineHandle Start(Component* host, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAll(const Component* host);
    static bool IsRunning(RoutineHandle handle);
    static void StepAll();
    static void Clear();
    static size_t Count();
};

}  // namespace Engine
