/*
 * Turns a track's exact member name into its EBGM value; `out` stays untouched on failure.
 */
#include "presentation/audio/EBGM.h"

namespace Quarn::SFX {

bool TryParseEnumName(std::string_view name, EBGM& out) {
    auto parsed = Vexil::Util::DataControl::ParseEnumName<EBGM>(name, false);
    if (!parsed)
        return false;
    out = *parsed;
    return true;
}

}  // namespace Quarn::SFX
