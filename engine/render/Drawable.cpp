/*
 * Orders sort keys lexicographically, comparing levels from the outermost inwards and the fields
 * within each level in turn.
 */
#include "engine/render/Drawable.h"

#include <cstddef>
#include <tuple>

namespace Engine {

bool operator<(const SortLevel& a, const SortLevel& b) {
    return std::tie(a.layer, a.order, a.kind, a.negZ, a.seq) <
           std::tie(b.layer, b.order, b.kind, b.negZ, b.seq);
}

bool operator<(const SortKey& a, const SortKey& b) {
    int n = a.depth < b.depth ? a.depth : b.depth;
    for (int i = 0; i < n; ++i) {
        const auto& x = a.levels[static_cast<size_t>(i)];
        const auto& y = b.levels[static_cast<size_t>(i)];
        if (x < y)
            return true;
        if (y < x)
            return false;
    }
    // When all shared levels tie, the shallower key comes first; fully equal keys are not less
    // either way, as sorting requires.
    return a.depth < b.depth;
}

}  // namespace Engine
