/*
 * Declares a reward row made of two lists.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct RewardData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "RewardData";

    std::vector<::Vexil::Mendro::ECurrency> ECurrency;
    // Converted apart from ECurrency, so equal lengths aren't enforced here; compare sizes before
    // walking both.
    std::vector<int32_t> values;

    static const Vexil::Util::DataControl::RowFields<RewardData>& Fields();
};

}  // namespace Vexil::Mendro
