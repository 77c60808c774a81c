/*
 * Turns the analysed type of a column into the C++ type, initialiser and cell converter of a
 * field, or throws GenerationRefused. PlainField serves a single column and tries list, array,
 * enumeration and scalar in that order; GroupField serves numbered columns and returns the hook
 * that goes with the list. Both take their scalar spellings from one mapping, so a plain column
 * and a gathered one of the same type hold the same C++ type.
 */
#include "framework/datagen/RowFieldTypes.h"

#include <optional>
#include <string_view>

#include "framework/datagen/GenerationRefused.h"
#include "framework/datagen/SourceNames.h"
#include "framework/datagen/TypeAnalyzer.h"

namespace Vexil::Util::DataControl::RowFieldTypes {
namespace {

struct ScalarCode {
    std::string Type;
    std::string Initialiser;
};

// An empty Initialiser makes the declaration come out without one, which suits std::string since
// it constructs empty. "double" yields nullopt, so it is refused as a field, list element or
// gathered column, while double[] still passes through CONVERTERS.
std::optional<ScalarCode> Scalar(std::string_view codeType) {
    if (codeType == "int")
        return ScalarCode{"int32_t", "0"};
    if (codeType == "float")
        return ScalarCode{"float", "0"};
    if (codeType == "bool")
        return ScalarCode{"bool", "false"};
    if (codeType == "string")
        return ScalarCode{"std::string", ""};
    return std::nullopt;
}

constexpr std::pair<std::string_view, std::string_view> CONVERTERS[] = {
    {"StringToIntArrayConverter", "int32_t"},        {"StringToFloatArrayConverter", "float"},
    {"StringToDoubleArrayConverter", "double"},      {"StringToBoolArrayConverter", "bool"},
    {"StringToStringArrayConverter", "std::string"},
};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string Quoted(const TypeInfo& info) {
    return SourceNames::Quote(info.OriginalType);
}

FieldCode ListField(const TypeInfo& info, const std::string& name, const std::string& sheet) {
    std::string_view element = info.CodeType;
    // Cuts the five characters of "List<" and the final ">": "List<int>" has 9 characters, so 3
    // are taken from position 5, giving "int". "List<>" leaves an empty element, which Scalar does
    // not know, so it is refused.
    element = element.substr(5, element.size() - 6);
    auto scalar = Scalar(element);
    if (!scalar) {
        throw GenerationRefused(
            sheet, name,
            "a list holds int, float, bool or string, not " + SourceNames::Quote(element));
    }
    return {"std::vector<" + scalar->Type + ">", name, "", ""};
}

FieldCode ArrayField(const TypeInfo& info, const std::string& name,
                     const std::string& namespaceCode, const std::string& sheet) {
    // The enumeration converter is a template over the element type, so its name is composed here
    // instead of being looked up in CONVERTERS.
    if (info.IsEnum) {
        std::string element = "::" + namespaceCode + "::" + info.CodeType;
        return {"std::vector<" + element + ">", name, "",
                "StringToEnumArrayConverter<" + element + ">"};
    }
    for (const auto& [converter, element] : CONVERTERS) {
        if (info.JsonConverter == converter) {
            return {"std::vector<" + std::string(element) + ">", name, "", std::string(converter)};
        }
    }
    throw GenerationRefused(sheet, name,
                            "no cell converter reads the array type " + Quoted(info) +
                                " (int[], float[], double[], bool[], string[] or EnumArray)");
}

}  // namespace

FieldCode PlainField(const TypeInfo& info, const std::string& name,
                     const std::string& namespaceCode, const std::string& sheet) {
    // Both ends are checked here because ListField cuts them off unchecked. The prefix test comes
    // first, so back() is not called on an empty CodeType.
    if (StartsWith(info.CodeType, "List<") && info.CodeType.back() == '>')
        return ListField(info, name, sheet);
    // Must precede the IsEnum test below: an array of enumerations carries both flags and would
    // otherwise become a single enumeration value.
    if (info.IsArray)
        return ArrayField(info, name, namespaceCode, sheet);
    if (info.IsEnum) {
        if (!SourceNames::IsIdentifier(info.CodeType)) {
            throw GenerationRefused(sheet, name,
                                    "the enumeration " + Quoted(info) + " is not an identifier");
        }
        return {"::" + namespaceCode + "::" + info.CodeType, name, "{}", ""};
    }
    if (auto scalar = Scalar(info.CodeType))
        return {scalar->Type, name, scalar->Initialiser, ""};
    // Nothing is accepted from here on; the test only chooses between two messages, a known type
    // that rows cannot hold and an unknown one.
    if (info.IsBasicType || TypeAnalyzer::IsBasicTypeName(info.CodeType)) {
        throw GenerationRefused(
            sheet, name,
            "the table rows hold int, float, bool and string fields, not " + Quoted(info));
    }
    throw GenerationRefused(sheet, name, "the column type " + Quoted(info) + " is unknown");
}

GroupCode GroupField(const TypeInfo& info, const std::string& name, int count,
                     const std::string& sheet) {
    if (info.IsArray) {
        throw GenerationRefused(sheet, name,
                                "numbered columns of array cells (" + Quoted(info) +
                                    ") cannot be gathered into one list");
    }
    if (info.IsEnum) {
        throw GenerationRefused(sheet, name,
                                "numbered columns of an enumeration (" + Quoted(info) +
                                    ") cannot be gathered; write one EnumArray column instead");
    }
    auto scalar = Scalar(info.CodeType);
    if (!scalar) {
        throw GenerationRefused(
            sheet, name,
            "numbered columns gather int, float, bool or string values, not " + Quoted(info));
    }
    std::string type = "std::vector<" + scalar->Type + ">";
    // The list starts at its full length: three int columns give the initialiser
    // "std::vector<int32_t>(3)", three zeros. The hook repeats the element type and name, so the
    // two must change together.
    return {{type, name, type + "(" + std::to_string(count) + ")", ""}, {scalar->Type, name}};
}

}  // namespace Vexil::Util::DataControl::RowFieldTypes
