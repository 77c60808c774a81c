#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct UpgradeNodeData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "UpgradeNodeData";

    ::Vexil::Mendro::EUpgradePanel EUpgradePanel = {};
    std::string UpgradeName;
    int32_t current_tier = 0;
    int32_t upgrade_level = 0;
    int32_t upgrade_price = 0;
    float upgrade_result = 0;

    static const Vexil::Util::DataControl::RowFields<UpgradeNodeData>& Fields();
};

}  // namespace Vexil::Mendro
