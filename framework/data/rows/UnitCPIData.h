#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct UnitCPIData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "UnitCPIData";

    ::Vexil::Mendro::EUnit EUnit = {};
    std::string Name;
    ::Vexil::Mendro::EClass EClass = {};
    ::Vexil::Mendro::EUnitType EUnitType = {};
    std::vector<std::string> EAbility;
    std::vector<int32_t> Ability;
    int32_t unit_Tier = 0;
    std::string prefab_key;
    ::Vexil::Mendro::ESFX ESFX = {};
    ::Vexil::Mendro::EVFX EVFX = {};
    int32_t health = 0;
    float move_speed = 0;
    int32_t projectile_num = 0;
    int32_t attack_damage = 0;
    float attack_range = 0;
    float attack_delay = 0;
    float attack_stay_time = 0;
    int32_t create_cost = 0;
    ::Vexil::Mendro::ECurrency ECurrency = {};
    int32_t buy_price = 0;
    int32_t drop_coin = 0;

    static const Vexil::Util::DataControl::RowFields<UnitCPIData>& Fields();
};

}  // namespace Vexil::Mendro
