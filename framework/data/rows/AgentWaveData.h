#pragma once
// The form of every row class, kept so by the sheet-to-code generator:
// - one struct per table in namespace Vexil::Mendro, named after the table
//   with the suffix "Data", deriving from BaseDatatable (int ID) or
//   BaseDatatableStringID (string ID);
// - NAME, the class name as text (the asset name is it without "Data");
// - the table's own fields in sheet order, named exactly as their JSON keys,
//   public, with default values (0, false, empty, the enumeration's 0);
//   types int32_t, float, bool, std::string, a table enumeration (always
//   written with its namespace, since fields are often named like their
//   type), std::vector of one of these for an array cell, std::vector<float>
//   for a plain list cell;
// - Fields(), defined in the .cpp: one Cell(key, member) per field, array
//   cells with their converter as third argument; ID is added by RowFields.
// Each row class is also listed in DataLoaderRegistry.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct AgentWaveData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "AgentWaveData";

    float wave_time = 0;
    ::Vexil::Mendro::EUnit EUnit = {};
    ::Vexil::Mendro::EClass EClass = {};
    int32_t wave_unit_count = 0;

    static const Vexil::Util::DataControl::RowFields<AgentWaveData>& Fields();
};

}  // namespace Vexil::Mendro
