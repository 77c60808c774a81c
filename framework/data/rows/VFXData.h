#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct VFXData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "VFXData";

    ::Vexil::Mendro::EVFX EVFX = {};
    std::string prefab_key;
    int32_t generate_count = 0;

    static const Vexil::Util::DataControl::RowFields<VFXData>& Fields();
};

}  // namespace Vexil::Mendro
