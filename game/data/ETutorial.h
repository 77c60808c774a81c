/*
 * Numbers the tutorial entries and gives each one a text name through a specialisation of the
 * framework's name table.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "framework/data/EnumNames.h"

namespace Quarn::Data {

enum class ETutorial : int32_t {
    FirstPlay = 0,
    FirstAdWatch = 1,
    FirstUnitSpawn = 2,
    FirstArtifact = 3,
    FirstUnitUpgrade = 4,
    FirstTierUp = 5,
    FirstUnitInfo = 6,
    Research = 7,
};

}  // namespace Quarn::Data

template <>
struct Vexil::Util::DataControl::EnumNameTable<Quarn::Data::ETutorial> {
    static constexpr std::string_view TYPE_NAME = "ETutorial";
    // The position is the enum value, so 7 gives "Research"; the order and size must follow the
    // enum.
    static constexpr std::array<std::string_view, 8> NAMES{
        "FirstPlay",        "FirstAdWatch", "FirstUnitSpawn", "FirstArtifact",
        "FirstUnitUpgrade", "FirstTierUp",  "FirstUnitInfo",  "Research"};
};
