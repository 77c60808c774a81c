#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct TierData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "TierData";

    ::Vexil::Mendro::ETier ETier = {};
    std::string name;
    std::string addressable_path;

    static const Vexil::Util::DataControl::RowFields<TierData>& Fields();
};

}  // namespace Vexil::Mendro
