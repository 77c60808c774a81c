/*
 * Parses a curve name through the shared enum name helper; a failed parse leaves out untouched.
 */
#include "presentation/tween/ETweenCurveType.h"

namespace Quarn::Tween {

bool TryParseEnumName(std::string_view name, ETweenCurveType& out) {
    auto parsed = Vexil::Util::DataControl::ParseEnumName<ETweenCurveType>(name, false);
    if (!parsed)
        return false;
    out = *parsed;
    return true;
}

}  // namespace Quarn::Tween
