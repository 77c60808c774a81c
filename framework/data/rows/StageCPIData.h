#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct StageCPIData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "StageCPIData";

    std::string stage_name;
    std::string stage_thumbnail_path;
    std::string upgrade_thumbnail_path;
    std::string prefab_key;
    std::vector<int32_t> wave_ids;
    std::vector<::Vexil::Mendro::EUnit> EUnit;
    int32_t hero_id = 0;
    float enemy_hp_buff = 0;
    float enemy_atk_buff = 0;
    float enemy_coin_buff = 0;
    int32_t hero_health = 0;
    int32_t hero_damage = 0;
    int32_t hero_drop_diamond = 0;

    static const Vexil::Util::DataControl::RowFields<StageCPIData>& Fields();
};

}  // namespace Vexil::Mendro
