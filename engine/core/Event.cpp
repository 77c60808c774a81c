/*
 * Numbers event tokens atomically from 1, leaving 0 for no token.
 */
#include "engine/core/Event.h"

#include <atomic>

namespace Engine::detail {

uint64_t NextEventToken() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace Engine::detail
