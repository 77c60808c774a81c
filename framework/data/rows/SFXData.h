#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct SFXData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "SFXData";

    ::Vexil::Mendro::ESFX ESFX = {};
    std::string addressable_path;

    static const Vexil::Util::DataControl::RowFields<SFXData>& Fields();
};

}  // namespace Vexil::Mendro
