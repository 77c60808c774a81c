#include "engine/task/AsyncSemaphore.h"

namespace Engine {

AsyncSemaphore::~AsyncSemaphore() {
    // Nobody can release these waiters any more.
    auto waiters = std::move(_waiters);
    for (auto h : waiters)
        h.destroy();
}

void AsyncSemaphore::Release() {
    if (_waiters.empty()) {
        ++_count;
        return;
    }
    auto h = _waiters.front();
    _waiters.pop_front();
    h.resume();
}

}  // namespace Engine
