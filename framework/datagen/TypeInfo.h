#pragma once
// What the column type analysis says of one column: the field type to write,
// whether it is an array read by a cell converter and which one, and whether
// the type is one of the generated enumerations.
#include <cstdint>
#include <string>

namespace Vexil::Util::DataControl {

struct TypeInfo {
    std::string OriginalType;
    std::string BaseType;
    std::string CodeType;
    std::string JsonConverter;
    bool IsArray = false;
    bool IsEnum = false;
    bool IsBasicType = false;
    int32_t ArraySize = 0;  // never set
};

}  // namespace Vexil::Util::DataControl
