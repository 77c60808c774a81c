#pragma once
// From the analysed type of a column to a field the table rows can hold:
// int32_t, float, bool, std::string, a table enumeration, an array cell read
// by one of the cell converters, or a plain list. Everything else is refused,
// since a generated class must compile and load its table.
#include <string>

#include "framework/datagen/ScriptFileGenerator.h"
#include "framework/datagen/TypeInfo.h"

namespace Vexil::Util::DataControl::RowFieldTypes {

// namespaceCode qualifies enumerations ("Vexil::Mendro"); sheet and the
// field's name go into a refusal (GenerationRefused).
FieldCode PlainField(const TypeInfo& info, const std::string& name,
                     const std::string& namespaceCode, const std::string& sheet);

// The list that gathers a group of numbered columns, and its hook call.
struct GroupCode {
    FieldCode Field;
    ListHookCode Hook;
};
GroupCode GroupField(const TypeInfo& info, const std::string& name, int count,
                     const std::string& sheet);

}  // namespace Vexil::Util::DataControl::RowFieldTypes
