#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct TextData : Vexil::Util::DataControl::BaseDatatableStringID {
    static constexpr std::string_view NAME = "TextData";

    int32_t text_id = 0;

    static const Vexil::Util::DataControl::RowFields<TextData>& Fields();
};

}  // namespace Vexil::Mendro
