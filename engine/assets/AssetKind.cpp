/*
 * Maps asset kinds to their manifest names and back through one table indexed by enum value, so
 * the table's order must match AssetKind.
 */
#include "engine/assets/AssetKind.h"

#include <iterator>

namespace Engine {
namespace {
constexpr const char* KIND_NAMES[] = {"text",     "sprite",       "font",   "material",
                                      "audio",    "animator",     "curves", "settings",
                                      "template", "spritelibrary"};
}

const char* AssetKindName(AssetKind kind) {
    // A negative value wraps to a huge index and so also gives "unknown".
    auto index = static_cast<size_t>(kind);
    return index < std::size(KIND_NAMES) ? KIND_NAMES[index] : "unknown";
}

std::optional<AssetKind> ParseAssetKind(std::string_view name) {
    for (size_t i = 0; i < std::size(KIND_NAMES); ++i) {
        if (name == KIND_NAMES[i])
            return static_cast<AssetKind>(i);
    }
    return std::nullopt;
}

}  // namespace Engine
