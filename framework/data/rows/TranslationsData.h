#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct TranslationsData : Vexil::Util::DataControl::BaseDatatableStringID {
    static constexpr std::string_view NAME = "TranslationsData";

    std::string US;
    std::string TW;

    static const Vexil::Util::DataControl::RowFields<TranslationsData>& Fields();
};

}  // namespace Vexil::Mendro
