/*
 * Converts single JSON table cells to C++ values, accepting some neighbouring forms such as
 * numbers written as text, and throws CellReadError for a cell that does not fit. The scalar
 * readers test the JSON kinds in turn and end in ThrowConversion. The list readers hand a scalar
 * reader to List, so elements obey the same rules as single cells. The names of cell kinds and of
 * assets are also derived here.
 */
#include "framework/data/RowFields.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Vexil::Util::DataControl {
namespace {

// Returns a view into the caller's characters, valid only as long as they are. Text made up of
// these four characters alone becomes empty.
std::string_view Trim(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

[[noreturn]] void ThrowConversion(const Engine::Json& cell, std::string_view typeName) {
    throw CellReadError("Error converting value " + CellValue::Describe(cell) + " to type '" +
                        std::string(typeName) + "'.");
}

int32_t CheckedInt32(long double value) {
    // The range is tested before the cast because converting an out-of-range floating value to
    // int32_t is undefined. 2147483647 passes and 2147483648 throws.
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        throw CellReadError("Value was either too large or too small for an Int32.");
    }
    return static_cast<int32_t>(value);
}

// Succeeds only if the whole text is one number: " +12 " gives 12, while "12a" and blank text give
// nullopt. std::from_chars accepts neither leading spaces nor a plus sign, so both are removed
// first.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string FloatText(double value) {
    char buffer[64];
    // Without a precision, std::to_chars writes the shortest text that reads back as the same
    // double, which fits well within 64 characters.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ptr);
}

}  // namespace

const char* CellKindName(CellKind kind) {
    switch (kind) {
        case CellKind::Int:
            return "int";
        case CellKind::Float:
            return "float";
        case CellKind::Bool:
            return "bool";
        case CellKind::String:
            return "string";
        case CellKind::Enum:
            return "enumeration";
        case CellKind::IntArray:
            return "int array";
        case CellKind::FloatArray:
            return "float array";
        case CellKind::DoubleArray:
            return "double array";
        case CellKind::BoolArray:
            return "bool array";
        case CellKind::StringArray:
            return "string array";
        case CellKind::EnumArray:
            return "enumeration array";
        case CellKind::FloatList:
            return "float list";
        case CellKind::IntList:
            return "int list";
        case CellKind::BoolList:
            return "bool list";
        case CellKind::StringList:
            return "string list";
    }
    return "unknown";
}

std::string AssetNameOf(std::string_view className) {
    std::string name(className);
    // "Datatable" has to go first: removing "Data" first would turn "HeroDatatable" into
    // "Herotable" instead of "Hero". Every occurrence is removed, not just a suffix.
    for (std::string_view part : {std::string_view("Datatable"), std::string_view("Data")}) {
        size_t at;
        while ((at = name.find(part)) != std::string::npos)
            name.erase(at, part.size());
    }
    return name;
}

namespace CellValue {

std::string Describe(const Engine::Json& cell) {
    if (cell.is_string()) {
        const auto& text = cell.get_ref<const std::string&>();
        // Strings longer than 40 bytes are cut to keep error messages short.
        return "\"" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
    }
    if (cell.is_null())
        return "{null}";
    if (cell.is_array())
        return "StartArray";
    if (cell.is_object())
        return "StartObject";
    return cell.dump();
}

int32_t Int(const Engine::Json& cell) {
    // Signed and unsigned integers are read separately, since an unsigned value above the int64_t
    // maximum would not survive being read as int64_t and could slip past the range check.
    if (cell.is_number_integer() && !cell.is_number_unsigned()) {
        return CheckedInt32(static_cast<long double>(cell.get<int64_t>()));
    }
    if (cell.is_number_unsigned())
        return CheckedInt32(static_cast<long double>(cell.get<uint64_t>()));
    if (cell.is_number_float()) {
        double value = cell.get<double>();
        // A float cell counts as an integer only without a fraction: 3.0 gives 3 and 3.5 throws.
        if (!std::isfinite(value) || value != std::trunc(value)) {
            throw CellReadError("Input string '" + cell.dump() + "' is not a valid integer.");
        }
        return CheckedInt32(value);
    }
    if (cell.is_string()) {
        // Parsing as 64-bit lets "3000000000" reach the range check and get its message. The text
        // "3.0" is rejected, although the number 3.0 is accepted.
        auto value = ParseNumber<int64_t>(cell.get_ref<const std::string&>());
        if (!value) {
            throw CellReadError(
                "Could not convert string to integer: " + cell.get_ref<const std::string&>() + ".");
        }
        return CheckedInt32(static_cast<long double>(*value));
    }
    ThrowConversion(cell, "Int32");
}

float Float(const Engine::Json& cell) {
    if (cell.is_number())
        return cell.get<float>();
    if (cell.is_string()) {
        auto value = ParseNumber<float>(cell.get_ref<const std::string&>());
        if (!value) {
            throw CellReadError(
                "Could not convert string to float: " + cell.get_ref<const std::string&>() + ".");
        }
        return *value;
    }
    // Null and booleans end here too, so an empty cell is an error and not 0.
    ThrowConversion(cell, "Single");
}

bool Bool(const Engine::Json& cell) {
    if (cell.is_boolean())
        return cell.get<bool>();
    // Any non-zero integer is true, but the text "1" is not accepted; only "true" and "false" are,
    // in any letter case.
    if (cell.is_number_integer())
        return cell.get<int64_t>() != 0;
    if (cell.is_string()) {
        std::string_view text = Trim(cell.get_ref<const std::string&>());
        if (EqualsIgnoreCase(text, "true"))
            return true;
        if (EqualsIgnoreCase(text, "false"))
            return false;
    }
    ThrowConversion(cell, "Boolean");
}

std::string String(const Engine::Json& cell) {
    if (cell.is_string())
        return cell.get<std::string>();
    // Null reads as empty text here, whereas the number and bool readers throw for it.
    if (cell.is_null())
        return {};
    if (cell.is_number_integer() || cell.is_number_unsigned())
        return cell.dump();
    if (cell.is_number_float())
        return FloatText(cell.get<double>());
    if (cell.is_boolean())
        return cell.get<bool>() ? "True" : "False";
    ThrowConversion(cell, "String");
}

namespace {

// Null gives an empty list, but a lone value is not wrapped into a list of one and throws. An
// element that fails throws out of the whole call, so no partial list is returned. typeName serves
// only the error text.
template <typename T>
std::vector<T> List(const Engine::Json& cell, std::string_view typeName,
                    T (*element)(const Engine::Json&)) {
    if (cell.is_null())
        return {};
    if (!cell.is_array())
        ThrowConversion(cell, typeName);
    std::vector<T> values;
    values.reserve(cell.size());
    for (const auto& item : cell)
        values.push_back(element(item));
    return values;
}

}  // namespace

std::vector<float> FloatList(const Engine::Json& cell) {
    return List<float>(cell, "List<Single>", &Float);
}

std::vector<int32_t> IntList(const Engine::Json& cell) {
    return List<int32_t>(cell, "List<Int32>", &Int);
}

std::vector<bool> BoolList(const Engine::Json& cell) {
    return List<bool>(cell, "List<Boolean>", &Bool);
}

std::vector<std::string> StringList(const Engine::Json& cell) {
    return List<std::string>(cell, "List<String>", &String);
}

// The position of a name is its value, so names must be listed in value order from 0. Numbers are
// not checked against the names: with three names, 7 still returns 7.
int32_t EnumNumber(const Engine::Json& cell, std::span<const std::string_view> names,
                   std::string_view typeName) {
    if (cell.is_number_integer() || cell.is_number_unsigned())
        return Int(cell);
    if (cell.is_string()) {
        std::string_view text = cell.get_ref<const std::string&>();
        // A full exact pass comes first, so names that differ only in letter case still resolve to
        // the right one.
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text)
                return static_cast<int32_t>(i);
        }
        for (size_t i = 0; i < names.size(); ++i) {
            if (EqualsIgnoreCase(names[i], text))
                return static_cast<int32_t>(i);
        }
        // Tried last, so a name always takes precedence over a number written as text.
        if (auto number = ParseNumber<int32_t>(text))
            return *number;
    }
    ThrowConversion(cell, typeName);
}

}  // namespace CellValue
}  // namespace Vexil::Util::DataControl
