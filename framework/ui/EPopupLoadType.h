#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace VexilFramework::UI {

// Where a popup's template is stored.
enum class EPopupLoadType : int32_t {
    NONE = 0,
    RESOURCES = 1,
    ASSET_BUNDLE = 2,
    ADDRESSABLES = 3,
    ASSET_PACK = 4,
};

inline constexpr std::array<std::string_view, 5> POPUP_LOAD_TYPE_NAMES = {
    "NONE", "RESOURCES", "ASSET_BUNDLE", "ADDRESSABLES", "ASSET_PACK"};

}  // namespace VexilFramework::UI
