/*
 * Checks the text of one table source before it is loaded as a table. CheckSource parses the text
 * into the table's Document, FindRows locates the row array in it, CheckRow compares each cell
 * with the field descriptions of the row class by way of CheckCell, and CheckUniqueIds then looks
 * for repeated IDs. Most array kinds are strings that are split and checked element by element.
 * The cell checks return a reason or nullopt, and their callers turn a reason into a Problem with
 * file, row and field. RowClass and File of the table must be set before the call.
 */
#include "tools/tablepacker/SourceChecks.h"

#include <charconv>
#include <limits>
#include <set>
#include <string_view>

namespace TablePacker {
namespace {

using Vexil::Util::DataControl::CellKind;
using Vexil::Util::DataControl::FieldDescription;

// The result is a view of the same characters, so the text must outlive it.
std::string_view Trim(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The elements of an array cell written "{a, b, c}" (braces optional).
std::vector<std::string_view> CellElements(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '{' && text.back() == '}') {
        text = Trim(text.substr(1, text.size() - 2));
    }
    std::vector<std::string_view> elements;
    // An empty cell or "{}" is a list of no elements; without this return the loop would add one
    // empty element.
    if (text.empty())
        return elements;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // At the last element comma is npos, and substr stops at the end of the text. "{1, 2}"
        // gives "1" and "2", while a trailing comma as in "{1,}" adds an empty element.
        std::string_view element = Trim(text.substr(start, comma - start));
        // Quotes come off after the split, so a comma inside them still separates elements. The
        // size test keeps a lone quote from counting as both ends.
        if (element.size() >= 2 && element.front() == '"' && element.back() == '"') {
            element = element.substr(1, element.size() - 2);
        }
        elements.push_back(element);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return elements;
}

// from_chars refuses an overflow, a leading blank and a plus sign. The ptr test refuses a rest
// such as the "a" of "12a", and the test for '-' leaves the range 0 to 2147483647.
bool IsInt32Text(std::string_view text) {
    int32_t value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && text.front() != '-' && ec == std::errc() &&
           ptr == text.data() + text.size();
}

// Digits are required before the point and after it: "3" and "-0.5" pass, while ".5", "5.", "+1"
// and "1e3" do not.
bool IsDecimalText(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i == digits)
        return false;
    if (i < text.size() && text[i] == '.') {
        size_t fraction = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        if (i == fraction)
            return false;
    }
    return i == text.size();
}

bool IsWord(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text) {
        // Bytes from 0x80 up let letters outside ASCII pass in UTF-8. The cast is needed because
        // char may be signed, and such a byte would then be negative.
        bool word = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                    c == '_' || static_cast<unsigned char>(c) >= 0x80;
        if (!word)
            return false;
    }
    return true;
}

bool IsMemberName(const FieldDescription& field, std::string_view text) {
    for (std::string_view name : field.EnumNames) {
        if (name == text)
            return true;
    }
    return false;
}

// "\"<element>\" <what>", built by appending: GCC 12 misreads the chain of
// string concatenations here as an overlapping copy.
std::string ElementProblem(std::string_view element, std::string_view what) {
    std::string text = "\"";
    text.append(element);
    text.append("\" ");
    text.append(what);
    return text;
}

// A kind without a case of its own is treated as an array of enum names, so a new array kind needs
// a case here.
std::optional<std::string> CheckArrayElement(const FieldDescription& field,
                                             std::string_view element) {
    switch (field.Kind) {
        case CellKind::IntArray:
            if (IsInt32Text(element))
                return std::nullopt;
            return ElementProblem(element, "is not a whole number from 0 to 2147483647");
        case CellKind::FloatArray:
        case CellKind::DoubleArray:
            if (IsDecimalText(element))
                return std::nullopt;
            return ElementProblem(element, "is not a decimal number");
        case CellKind::BoolArray:
            if (element == "true" || element == "false")
                return std::nullopt;
            return ElementProblem(element, "is not true or false");
        case CellKind::StringArray:
            if (IsWord(element))
                return std::nullopt;
            return ElementProblem(element, "is not one word (letters, digits, _)");
        default:
            if (IsMemberName(field, element))
                return std::nullopt;
            return ElementProblem(element, "is not a value of " + std::string(field.EnumType));
    }
}

// The list must be written as text, so a JSON array is refused. Only the first bad element of a
// cell is reported.
std::optional<std::string> CheckArrayCell(const FieldDescription& field, const Engine::Json& cell) {
    if (!cell.is_string()) {
        return std::string("expected the text of a ") + CellKindName(field.Kind) +
               " such as \"{1, 2}\", found " + cell.type_name();
    }
    for (std::string_view element : CellElements(cell.get_ref<const std::string&>())) {
        if (auto problem = CheckArrayElement(field, element))
            return problem;
    }
    return std::nullopt;
}

std::string Expected(const char* what, const Engine::Json& cell) {
    return std::string("expected ") + what + ", found " + cell.type_name();
}

bool FitsInt32(const Engine::Json& cell) {
    // Unsigned numbers are compared before any conversion: 18446744073709551615 would turn into -1
    // as an int64_t and then seem to fit. A number written as 3.0 is no integer and is refused
    // further down.
    if (cell.is_number_unsigned())
        return cell.get<uint64_t>() <= std::numeric_limits<int32_t>::max();
    if (!cell.is_number_integer())
        return false;
    int64_t value = cell.get<int64_t>();
    return value >= std::numeric_limits<int32_t>::min() &&
           value <= std::numeric_limits<int32_t>::max();
}

std::optional<std::string> CheckEnumCell(const FieldDescription& field, const Engine::Json& cell) {
    if (cell.is_string() && IsMemberName(field, cell.get_ref<const std::string&>()))
        return std::nullopt;
    // A number is accepted as a position in EnumNames: with three names, 0, 1 and 2 pass and 3
    // does not. FitsInt32 comes first because get<int64_t> throws on a cell that is not a number.
    if (FitsInt32(cell)) {
        int64_t value = cell.get<int64_t>();
        if (value >= 0 && static_cast<size_t>(value) < field.EnumNames.size())
            return std::nullopt;
    }
    // For a string the text itself is added, so that a misspelt name shows in the message.
    return Expected((std::string("a value of ") + std::string(field.EnumType)).c_str(), cell) +
           (cell.is_string() ? " \"" + cell.get<std::string>() + "\"" : std::string());
}

}  // namespace

std::optional<std::string> CheckCell(const FieldDescription& field, const Engine::Json& cell) {
    switch (field.Kind) {
        case CellKind::Int:
            if (FitsInt32(cell))
                return std::nullopt;
            return Expected("a whole number within 32 bits", cell);
        case CellKind::Float:
            // is_number is true for whole numbers too, so 2 is as good as 2.0.
            if (cell.is_number())
                return std::nullopt;
            return Expected("a number", cell);
        case CellKind::Bool:
            if (cell.is_boolean())
                return std::nullopt;
            return Expected("true or false", cell);
        case CellKind::String:
            if (cell.is_string())
                return std::nullopt;
            return Expected("a string", cell);
        case CellKind::Enum:
            return CheckEnumCell(field, cell);
        // Unlike the kinds that go to CheckArrayCell, this list is a real JSON array. The message
        // names the type of the first element that is not a number.
        case CellKind::FloatList:
            if (!cell.is_array())
                return Expected("a JSON array of numbers", cell);
            for (const auto& element : cell) {
                if (!element.is_number())
                    return Expected("only numbers in the list", element);
            }
            return std::nullopt;
        default:
            return CheckArrayCell(field, cell);
    }
}

namespace {

// Drops the library's own prefix but keeps the line and column; text without "] " is returned
// whole.
std::string ParseMessage(const std::string& what) {
    // "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
    size_t close = what.find("] ");
    return close == std::string::npos ? what : what.substr(close + 2);
}

// Gives number and string IDs one text form for messages and comparison: 1003 becomes "1003".
// Without an ID the text is empty, and Problem::Text then leaves it out.
std::string IdText(const Engine::Json& row) {
    auto id = row.find("ID");
    if (id == row.end())
        return {};
    return id->is_string() ? id->get<std::string>() : id->dump();
}

// Accepts two layouts, for a table Unit either a bare array or {"Unit": [...]}. Other properties
// of such an object are ignored.
bool FindRows(SourceTable& table, Problems& problems) {
    const std::string asset = table.RowClass->AssetName;
    if (table.Document.is_array()) {
        table.Rows = &table.Document;
        return true;
    }
    if (table.Document.is_object()) {
        auto it = table.Document.find(asset);
        if (it != table.Document.end() && it->is_array()) {
            table.Rows = &*it;
            return true;
        }
    }
    problems.Add({table.File,
                  std::nullopt,
                  {},
                  {},
                  "the rows must be a JSON array, at the top level or under the property \"" +
                      asset + "\""});
    return false;
}

// Collects all problems of the row instead of stopping at the first. A field that the row leaves
// out is not reported, except for ID.
void CheckRow(const SourceTable& table, const Engine::Json& row, size_t position,
              const std::vector<FieldDescription>& fields, Problems& problems) {
    if (!row.is_object()) {
        problems.Add({table.File,
                      position,
                      {},
                      {},
                      std::string("a row must be a JSON object, found ") + row.type_name()});
        return;
    }
    std::string id = IdText(row);
    if (!row.contains("ID"))
        problems.Add({table.File, position, {}, "ID", "the row has no ID"});
    for (const auto& [key, cell] : row.items()) {
        const FieldDescription* field = nullptr;
        for (const auto& candidate : fields) {
            if (candidate.Name == key)
                field = &candidate;
        }
        if (field == nullptr) {
            problems.Add({table.File, position, id, key,
                          std::string(table.RowClass->ClassName) + " has no such field"});
            continue;
        }
        if (auto problem = CheckCell(*field, cell)) {
            problems.Add({table.File, position, id, key, *problem});
        }
    }
    // CheckCell accepts an empty string, so an empty ID needs this test. contains must come before
    // row["ID"], because operator[] on a const object requires the key to exist.
    if (table.RowClass->Id == Vexil::Util::DataControl::IdKind::String && row.contains("ID") &&
        row["ID"].is_string() && row["ID"].get_ref<const std::string&>().empty()) {
        problems.Add({table.File, position, id, "ID", "the ID is empty"});
    }
}

// The first row with an ID passes and each later one is reported: for the IDs 5, 7, 5, 5 these are
// rows 3 and 4.
void CheckUniqueIds(const SourceTable& table, Problems& problems) {
    std::set<std::string> seen;
    for (size_t i = 0; i < table.Rows->size(); ++i) {
        const Engine::Json& row = (*table.Rows)[i];
        // CheckRow has already reported these rows; without the skip, two rows lacking an ID would
        // also count as sharing an empty one.
        if (!row.is_object() || !row.contains("ID"))
            continue;
        std::string id = IdText(row);
        if (!seen.insert(id).second) {
            problems.Add({table.File, i + 1, id, "ID",
                          "the ID is used by an earlier row; a repeated ID empties the table for "
                          "every reader"});
        }
    }
}

}  // namespace

bool CheckSource(SourceTable& table, const std::string& text, Problems& problems) {
    // The list may already hold problems of earlier files, so success means that the count has not
    // grown, not that the list is empty.
    size_t before = problems.Count();
    try {
        table.Document = Engine::Json::parse(text);
    } catch (const Engine::Json::exception& e) {
        problems.Add(
            {table.File, std::nullopt, {}, {}, "not well-formed JSON: " + ParseMessage(e.what())});
        return false;
    }
    if (!FindRows(table, problems))
        return false;
    std::vector<FieldDescription> fields = table.RowClass->Describe();
    for (size_t i = 0; i < table.Rows->size(); ++i) {
        CheckRow(table, (*table.Rows)[i], i + 1, fields, problems);
    }
    CheckUniqueIds(table, problems);
    return problems.Count() == before;
}

}  // namespace TablePacker
