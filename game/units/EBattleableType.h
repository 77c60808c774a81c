#pragma once
// The kind of a fighter: camp heroes are Nexus, every unit kind reports
// Melee or Ranged.
#include <array>
#include <cstdint>
#include <string_view>

#include "framework/data/EnumNames.h"

namespace Quarn::Units {

enum class EBattleableType : int32_t { Nexus = 0, Melee = 1, Ranged = 2 };

}  // namespace Quarn::Units

template <>
struct Vexil::Util::DataControl::EnumNameTable<Quarn::Units::EBattleableType> {
    static constexpr std::string_view TYPE_NAME = "EBattleableType";
    static constexpr std::array<std::string_view, 3> NAMES{"Nexus", "Melee", "Ranged"};
};
