#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct TierUnlockData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "TierUnlockData";

    int32_t unlock_tier = 0;
    ::Vexil::Mendro::EUnlockType EUnlockType = {};
    std::vector<float> Reward_Value;

    static const Vexil::Util::DataControl::RowFields<TierUnlockData>& Fields();
};

}  // namespace Vexil::Mendro
