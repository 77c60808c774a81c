#pragma once
// The game's popups. Each value's name is also the catalogue key of the
// popup's template.
#include <array>
#include <cstdint>
#include <string_view>

#include "framework/data/EnumNames.h"

namespace Quarn::Popup {

enum class EPopup : int32_t {
    InGameSetting = 0,
    TreeMergePopup = 1,
    ResearchPopup = 2,
    TreeInfoPopup = 3,
    StaminaPopup = 4,
};

inline constexpr int EPOPUP_COUNT = 5;

// The value's name, which is the template's catalogue key.
std::string_view EPopupName(EPopup popup);
bool TryParseEnumName(std::string_view name, EPopup& out);

}  // namespace Quarn::Popup

namespace Vexil::Util::DataControl {

template <>
struct EnumNameTable<Quarn::Popup::EPopup> {
    static constexpr std::string_view TYPE_NAME = "EPopup";
    static constexpr std::array<std::string_view, Quarn::Popup::EPOPUP_COUNT> NAMES{
        "InGameSetting", "TreeMergePopup", "ResearchPopup", "TreeInfoPopup", "StaminaPopup"};
};

}  // namespace Vexil::Util::DataControl
