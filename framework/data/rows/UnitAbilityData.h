#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct UnitAbilityData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "UnitAbilityData";

    ::Vexil::Mendro::EAbility EAbility = {};
    std::vector<float> value;

    static const Vexil::Util::DataControl::RowFields<UnitAbilityData>& Fields();
};

}  // namespace Vexil::Mendro
