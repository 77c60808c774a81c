/*
 * Declares a language row found by a text ID.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct Language_TaiwanData : Vexil::Util::DataControl::BaseDatatableStringID {
    static constexpr std::string_view NAME = "Language_TaiwanData";

    // Empty until the row is read, so an empty text alone doesn't tell a blank cell from an unread
    // row.
    std::string Language;

    static const Vexil::Util::DataControl::RowFields<Language_TaiwanData>& Fields();
};

}  // namespace Vexil::Mendro
