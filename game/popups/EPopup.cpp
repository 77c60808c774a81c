/*
 * Converts popup values to names and back through the shared enum name helpers.
 */
#include "game/popups/EPopup.h"

namespace Quarn::Popup {

std::string_view EPopupName(EPopup popup) {
    return Vexil::Util::DataControl::EnumName(popup);
}

bool TryParseEnumName(std::string_view name, EPopup& out) {
    auto parsed = Vexil::Util::DataControl::ParseEnumName<EPopup>(name, false);
    // A name that does not parse leaves out unchanged.
    if (!parsed)
        return false;
    out = *parsed;
    return true;
}

}  // namespace Quarn::Popup
