#pragma once
// Lets templates name the table enumerations (EUnit, EAttackType, ECampTeam
// and the others) by their names, as the tables do; the engine's field
// reader finds this by argument-dependent lookup. Include it where a
// component registers such a field.
#include <string_view>

#include "framework/data/EnumNames.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

template <Vexil::Util::DataControl::NamedEnum E>
bool TryParseEnumName(std::string_view name, E& out) {
    auto parsed = Vexil::Util::DataControl::ParseEnumName<E>(name, false);
    if (!parsed)
        return false;
    out = *parsed;
    return true;
}

}  // namespace Vexil::Mendro
