#pragma once
// The music tracks.
#include <array>
#include <cstdint>
#include <string_view>

#include "framework/data/EnumNames.h"

namespace Quarn::SFX {

enum class EBGM : int32_t {
    InGame = 0,   // a running stage
    OutGame = 1,  // the lobby
};

// Exact member names, for the controller template's data.
bool TryParseEnumName(std::string_view name, EBGM& out);

}  // namespace Quarn::SFX

namespace Vexil::Util::DataControl {

template <>
struct EnumNameTable<Quarn::SFX::EBGM> {
    static constexpr std::string_view TYPE_NAME = "EBGM";
    static constexpr std::array<std::string_view, 2> NAMES{"InGame", "OutGame"};
};

}  // namespace Vexil::Util::DataControl
