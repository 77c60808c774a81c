#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct UnitUnlockData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "UnitUnlockData";

    int32_t unlock_level = 0;
    int32_t need_count = 0;
    ::Vexil::Mendro::EUnlockType EUnlockType = {};
    int32_t unlock_unit = 0;
    float hero_hp_multiple = 0;
    float hero_atk_multiple = 0;
    int32_t tier = 0;

    static const Vexil::Util::DataControl::RowFields<UnitUnlockData>& Fields();
};

}  // namespace Vexil::Mendro
