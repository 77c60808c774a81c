/*
 * Declares one row of artifact numbers for a given level.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct ArtifactValueData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "ArtifactValueData";

    // An ordinary column, not the row's key: the key is the inherited ID, and the two must not be
    // mixed up.
    int32_t ArtifactID = 0;
    int32_t level = 0;
    int32_t levelUp_need = 0;
    float value = 0;

    static const Vexil::Util::DataControl::RowFields<ArtifactValueData>& Fields();
};

}  // namespace Vexil::Mendro
