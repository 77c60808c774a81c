/*
 * Tells cancellations from other failures and puts failures into words for the log. The helpers
 * inspect an exception_ptr by rethrowing and catching it at once, so they need a non-null pointer.
 * WhenAll awaits a list of tasks and keeps the first failure it meets.
 */
#include "engine/task/Task.h"

#include "engine/core/Log.h"

namespace Engine {

std::string DescribeFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

namespace detail {
namespace {
bool IsCancellation(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}
}  // namespace

bool TaskStateBase::IsCanceled() const {
    return error && IsCancellation(error);
}

void LogForgottenFailure(std::exception_ptr error) {
    // A cancelled task that nobody waits for ended as its owner asked.
    if (IsCancellation(error))
        return;
    Log::Error("Unhandled failure in a forgotten task: " + DescribeFailure(error));
}

void LogUnobservedFailure(std::exception_ptr error) {
    if (IsCancellation(error))
        return;
    Log::Warning("A task failed and nobody observed it: " + DescribeFailure(error));
}

}  // namespace detail

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            // Tasks start eagerly, so awaiting in turn does not serialize them. A failure does not
            // stop the loop, and the await marks later failures observed, so they are dropped
            // without a log.
            co_await t;
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

}  // namespace Engine
