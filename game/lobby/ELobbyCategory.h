/*
 * Defines the tab values together with the table that gives each its name, which the two
 * conversion functions rely on.
 */
#pragma once
// The lobby's tabs. No code looks up Unlock.
#include <array>
#include <cstdint>
#include <string_view>

#include "framework/data/EnumNames.h"

namespace Quarn::Lobby {

enum class ELobbyCategory : int32_t {
    Unlock = 0,
    Shop = 1,
    UnitInfo = 2,
    Stage = 3,
    PlayableUpgrade = 4,
    Artifact = 5,
};

bool TryParseEnumName(std::string_view name, ELobbyCategory& out);
std::string_view ELobbyCategoryName(ELobbyCategory category);

}  // namespace Quarn::Lobby

namespace Vexil::Util::DataControl {

template <>
struct EnumNameTable<Quarn::Lobby::ELobbyCategory> {
    static constexpr std::string_view TYPE_NAME = "ELobbyCategory";
    // Names stand in value order: Stage is 3 and so is its index here. A new tab needs its name at
    // the matching index and a larger array size.
    static constexpr std::array<std::string_view, 6> NAMES{
        "Unlock", "Shop", "UnitInfo", "Stage", "PlayableUpgrade", "Artifact"};
};

}  // namespace Vexil::Util::DataControl
