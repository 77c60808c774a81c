/*
 * Declares a configuration row, found by a text ID.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct ConfigData : Vexil::Util::DataControl::BaseDatatableStringID {
    static constexpr std::string_view NAME = "ConfigData";

    // Text for every setting, so a numeric one must be converted by its reader.
    std::string value;

    static const Vexil::Util::DataControl::RowFields<ConfigData>& Fields();
};

}  // namespace Vexil::Mendro
