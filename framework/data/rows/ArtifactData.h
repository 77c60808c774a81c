/*
 * Declares an artifact row: its texts, its rarity and its buff kind.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/BaseDatatable.h"
#include "framework/data/TableEnums.h"

namespace Vexil::Mendro {

struct ArtifactData : Vexil::Util::DataControl::BaseDatatable {
    static constexpr std::string_view NAME = "ArtifactData";

    std::string Icon_Path;
    ::Vexil::Mendro::ERarity ERarity = {};
    std::string Name;
    std::string Desc;
    ::Vexil::Mendro::EBuff EBuff = {};
    // Two separate texts around something the user of the row supplies; the struct holds no number
    // to place between them.
    std::string Before_Text;
    std::string After_Text;

    static const Vexil::Util::DataControl::RowFields<ArtifactData>& Fields();
};

}  // namespace Vexil::Mendro
