#pragma once
// The checks of one table source on its own: well-formed JSON, the shape of
// the row array, every field known with a value of its type, unique IDs.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Json.h"
#include "framework/data/DataLoader.h"
#include "tools/tablepacker/Problems.h"

namespace TablePacker {

struct SourceTable {
    const Vexil::Util::DataControl::RowClass* RowClass = nullptr;
    std::string File;  // as shown in messages
    Engine::Json Document;
    const Engine::Json* Rows = nullptr;  // the row array inside Document
};

// The reason a cell does not hold a value of the field's kind, or nullopt.
std::optional<std::string> CheckCell(const Vexil::Util::DataControl::FieldDescription& field,
                                     const Engine::Json& cell);

// Parses and checks the text; false when it has problems.
bool CheckSource(SourceTable& table, const std::string& text, Problems& problems);

}  // namespace TablePacker
