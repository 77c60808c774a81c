/*
 * Declares a hero row of its own type, separate from HeroData even though the column names match.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct HeroCPIData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "HeroCPIData";

    std::string name;
    std::string description;
    // Empty by default, so loops over it must accept a hero with no entries.
    std::vector<int32_t> Ability;
    int32_t health = 0;
    int32_t hit_count = 0;
    int32_t attack_damage = 0;
    // Range, delay and speed can hold fractions, unlike the whole-number stats above.
    float attack_range = 0;
    float attack_delay = 0;
    float move_speed = 0;

    static const Vexil::Util::DataControl::RowFields<HeroCPIData>& Fields();
};

}  // namespace Vexil::Mendro
