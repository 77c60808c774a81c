/*
 * Converts between tab names and ELobbyCategory values through the shared name table; a name that
 * does not parse leaves out unchanged.
 */
#include "game/lobby/ELobbyCategory.h"

namespace Quarn::Lobby {

bool TryParseEnumName(std::string_view name, ELobbyCategory& out) {
    auto parsed = Vexil::Util::DataControl::ParseEnumName<ELobbyCategory>(name, false);
    if (!parsed)
        return false;
    out = *parsed;
    return true;
}

std::string_view ELobbyCategoryName(ELobbyCategory category) {
    return Vexil::Util::DataControl::EnumName(category);
}

}  // namespace Quarn::Lobby
