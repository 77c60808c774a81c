#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct UnitEvolutionData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "UnitEvolutionData";

    std::string unit_name;
    int32_t unit_Tier = 0;
    int32_t Upgrade_cost = 0;
    std::vector<int32_t> nextUnit_Ids;
    std::string Unit_Desc;
    std::string MoveSpeed_Desc;
    std::string Range_Desc;
    float Range = 0;

    static const Vexil::Util::DataControl::RowFields<UnitEvolutionData>& Fields();
};

}  // namespace Vexil::Mendro
