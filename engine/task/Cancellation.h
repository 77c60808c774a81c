#pragma once
// Cancellation of asynchronous work. Cancel runs the registered callbacks at
// once, in registration order; an await that a cancelled token watches ends
// with OperationCanceled.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Engine {

class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {
struct CancellationState {
    bool cancelled = false;
    uint64_t nextId = 1;
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
};
}  // namespace detail

class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id)
        : _state(std::move(state)), _id(id) {}
    void Dispose();

private:
    std::weak_ptr<detail::CancellationState> _state;
    uint64_t _id = 0;
};

class CancellationToken {
public:
    CancellationToken() = default;  // never cancelled
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state)
        : _state(std::move(state)) {}

    static CancellationToken None() { return {}; }
    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested())
            throw OperationCanceled();
    }
    // Runs the callback at once when already cancelled.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    std::shared_ptr<detail::CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}
    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->cancelled; }
    void Cancel();
    // A linked source is cancelled when any of its tokens is.
    static std::shared_ptr<CancellationTokenSource> CreateLinked(const CancellationToken& a,
                                                                 const CancellationToken& b);

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace Engine
