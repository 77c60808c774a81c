/*
 * Declares a row with four text columns and one whole number, keyed by the inherited ID.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct AppleTreeData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "AppleTreeData";

    std::string tree_name;
    std::string addressableKey;
    // Starts at 0, so a default-built row never holds an indeterminate number.
    int32_t amount = 0;
    std::string thumbnail_path;
    std::string description;

    static const Vexil::Util::DataControl::RowFields<AppleTreeData>& Fields();
};

}  // namespace Vexil::Mendro
