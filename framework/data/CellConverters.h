#pragma once
// Cell converters: a sheet cell that holds several values is stored as one
// JSON string such as "{1, 2, 3}". Reading finds every match of the element
// pattern in the text, so braces, commas and blanks carry no meaning; writing
// gives "{" + elements joined by ", " + "}".
//
// Read returns nullopt where the table's reader would leave a null array.
// A cell that is a JSON array or object is never consumed and fails the read,
// as it fails the mapping of the whole table.
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"
#include "framework/data/EnumNames.h"

namespace Vexil::Util::DataControl {

// A cell that cannot be read; ends the mapping of the table.
class CellReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace CellText {
// Runs of word characters (letters, digits, underscore; any non-ASCII byte
// counts as a letter so UTF-8 words stay whole), in order.
std::vector<std::string_view> WordRuns(std::string_view text);
// Runs of the digits 0-9.
std::vector<std::string_view> DigitRuns(std::string_view text);
// Matches of -?\d+(\.\d+)? (or [-+]?... when plusSign), leftmost first.
std::vector<std::string_view> DecimalRuns(std::string_view text, bool plusSign);
// The name of the token kind that the table reader reports for a cell.
std::string TokenKindName(const Engine::Json& cell);
// Throws CellReadError when the cell is a JSON array or object.
void RejectStructured(const Engine::Json& cell);
// Joins element texts as "{a, b}".
std::string JoinCell(const std::vector<std::string>& elements);
}  // namespace CellText

struct StringToIntArrayConverter {
    using Element = int32_t;
    // Throws std::overflow_error for an element beyond the 32-bit range.
    static std::optional<std::vector<int32_t>> Read(const Engine::Json& cell);
    static Engine::Json Write(const std::optional<std::vector<int32_t>>& value);
};

struct StringToFloatArrayConverter {
    using Element = float;
    static std::optional<std::vector<float>> Read(const Engine::Json& cell);
    static Engine::Json Write(const std::optional<std::vector<float>>& value);
};

struct StringToDoubleArrayConverter {
    using Element = double;
    static std::optional<std::vector<double>> Read(const Engine::Json& cell);
    static Engine::Json Write(const std::optional<std::vector<double>>& value);
};

struct StringToBoolArrayConverter {
    using Element = bool;
    static std::optional<std::vector<bool>> Read(const Engine::Json& cell);
    static Engine::Json Write(const std::optional<std::vector<bool>>& value);
};

// Never null: a cell that is not a string gives an empty array.
struct StringToStringArrayConverter {
    using Element = std::string;
    static std::optional<std::vector<std::string>> Read(const Engine::Json& cell);
    static Engine::Json Write(const std::optional<std::vector<std::string>>& value);
};

// Never null. An element is a member name (letter case ignored) or the
// number it spells; anything else gives 0.
template <NamedEnum E>
struct StringToEnumArrayConverter {
    using Element = E;
    static std::optional<std::vector<E>> Read(const Engine::Json& cell) {
        CellText::RejectStructured(cell);
        std::vector<E> result;
        if (!cell.is_string())
            return result;
        const auto& text = cell.get_ref<const std::string&>();
        for (std::string_view run : CellText::WordRuns(text)) {
            result.push_back(ParseEnumText<E>(run).value_or(static_cast<E>(0)));
        }
        return result;
    }
    static Engine::Json Write(const std::optional<std::vector<E>>& value) {
        if (!value)
            return nullptr;
        std::vector<std::string> elements;
        for (E element : *value)
            elements.push_back(EnumText(element));
        return CellText::JoinCell(elements);
    }
};

// A date and time kept as written: no time zone is applied.
struct StringToDateTimeConverter {
    using Value = std::chrono::sys_seconds;
    // Accepts "yyyy-MM-dd", optionally followed by 'T' or a blank and
    // "HH:mm:ss", optionally ending in 'Z'.
    static Value Read(const Engine::Json& cell);
    // "yyyy-MM-ddTHH:mm:ssZ".
    static Engine::Json Write(Value value);
};

}  // namespace Vexil::Util::DataControl
