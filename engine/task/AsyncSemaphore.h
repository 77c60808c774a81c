#pragma once
// A counting semaphore for coroutines; with one slot it serialises work that
// must not interleave across awaits. Waiters are served in arrival order.
#include <coroutine>
#include <cstddef>
#include <deque>

namespace Engine {

class AsyncSemaphore {
public:
    explicit AsyncSemaphore(int initialCount = 1) : _count(initialCount) {}
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;
    ~AsyncSemaphore();

    struct Awaiter {
        AsyncSemaphore* semaphore;
        bool await_ready() {
            if (semaphore->_count > 0) {
                --semaphore->_count;
                return true;
            }
            return false;
        }
        void await_suspend(std::coroutine_handle<> h) { semaphore->_waiters.push_back(h); }
        void await_resume() {}
    };

    Awaiter WaitAsync() { return Awaiter{this}; }
    bool TryWait() {
        if (_count <= 0)
            return false;
        --_count;
        return true;
    }
    // Hands the slot straight to the oldest waiter, which resumes inline.
    void Release();
    int CurrentCount() const { return _count; }
    size_t WaitingCount() const { return _waiters.size(); }

private:
    int _count;
    std::deque<std::coroutine_handle<>> _waiters;
};

}  // namespace Engine
