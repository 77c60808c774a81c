/*
 * Declares a milestone: a stage, a condition and a reward.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct MilestoneData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "MilestoneData";

    // This and Reward_ID are plain numbers, not row pointers, so users must look the rows up
    // themselves.
    int32_t stage_ID = 0;
    ::Vexil::Mendro::ECondition ECondition = {};
    int32_t Reward_ID = 0;

    static const Vexil::Util::DataControl::RowFields<MilestoneData>& Fields();
};

}  // namespace Vexil::Mendro
