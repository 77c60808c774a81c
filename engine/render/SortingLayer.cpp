/*
 * Keeps the shared list of layer names, where a name's position is its sorting index.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace Engine {
namespace {

std::vector<std::string>& List() {
    static std::vector<std::string> names;
    // Also true after the reset handler has cleared the list, so the defaults come back on the
    // next use.
    if (names.empty()) {
        names = {"Default", "UI"};
        StaticReset::Register("Engine.SortingLayer", [] { names.clear(); });
    }
    return names;
}

}  // namespace

int SortingLayer::IndexOf(std::string_view name) {
    auto& names = List();
    if (name.empty())
        return 0;
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end())
        return static_cast<int>(it - names.begin());
    Log::Warning("Unknown sorting layer '" + std::string(name) + "'; it draws above the others.");
    // With the two defaults, the first unknown name gets index 2; later lookups find it there
    // without a second warning.
    names.emplace_back(name);
    return static_cast<int>(names.size()) - 1;
}

const std::vector<std::string>& SortingLayer::Names() {
    return List();
}

void SortingLayer::SetNames(std::vector<std::string> names) {
    auto& list = List();
    list = std::move(names);
    // Left empty, the list would be refilled with both defaults by the next List call.
    if (list.empty())
        list = {"Default"};
}

}  // namespace Engine
