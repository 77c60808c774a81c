/*
 * Declares the chance tied to one pair of rarity and gacha type.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct GachaChanceData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "GachaChanceData";

    ::Vexil::Mendro::ERarity ERarity = {};
    ::Vexil::Mendro::EGachaType EGachaType = {};
    // Kept as read: the struct neither fixes its scale nor checks the sum over rows.
    float Chance = 0;

    static const Vexil::Util::DataControl::RowFields<GachaChanceData>& Fields();
};

}  // namespace Vexil::Mendro
