#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct TacticsData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "TacticsData";

    int32_t Tier = 0;
    std::string name;
    std::string skill_type;
    std::string description;
    std::string thumbnail_path;
    std::string value_desc;
    std::string value_desc_tail;
    bool is_calculated = false;
    float value = 0;
    float time = 0;
    float cool_time = 0;

    static const Vexil::Util::DataControl::RowFields<TacticsData>& Fields();
};

}  // namespace Vexil::Mendro
