/*
 * Works out, from a sheet column's type text and name, the field type for the generated code and,
 * for arrays, the cell converter. AnalyzeType tries a list by column name first, then an array by
 * type text, then a plain type. ToCodeType normalises type spellings, and IsEnumType recognises
 * enumerations by scanning the generated file. The configuration is the one piece of state and
 * supplies that file's name. FindBestMatchingEnum stands apart: it picks from a list the caller
 * passes in.
 */
#include "framework/datagen/TypeAnalyzer.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "framework/data/EnumNames.h"
#include "framework/datagen/SourceNames.h"

namespace Vexil::Util::DataControl {
namespace {

using SourceNames::ContainsIgnoreCase;
using SourceNames::Lower;

// Keys must be lower case, because ToCodeType lowers the type text before comparing. "int32" and
// "boolean" are spellings known here but not in BasicTypes, so IsBasicTypeName is false for them.
constexpr std::pair<std::string_view, std::string_view> TYPE_MAP[] = {
    {"int32", "int"},   {"int", "int"},     {"string", "string"}, {"boolean", "bool"},
    {"bool", "bool"},   {"float", "float"}, {"double", "double"}, {"long", "long"},
    {"short", "short"}, {"byte", "byte"},   {"char", "char"},     {"decimal", "decimal"},
};

constexpr std::string_view ENUM_DECLARATION = "enum class ";

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

// The result is a view into the caller's text, so that text must outlive it. Blank input gives an
// empty view.
std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Bytes from 0x80 up count as word characters, so UTF-8 names outside ASCII stay in one piece. The
// cast matters where char is signed, since such bytes would compare as negative.
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Each search starts again at the front, so a part formed by an earlier removal goes too: "[[]]"
// becomes "[]" and then empty. The part must not be empty, or the loop would not end.
void RemoveAll(std::string& text, std::string_view part) {
    size_t at;
    while ((at = text.find(part)) != std::string::npos)
        text.erase(at, part.size());
}

// "Reward0" -> ("Reward", "0"): the shortest non-empty head before a run of
// digits that ends the name.
std::optional<std::pair<std::string, std::string>> SplitTrailingDigits(std::string_view name) {
    size_t start = name.size();
    while (start > 0 && IsDigit(name[start - 1]))
        --start;
    if (start == name.size())
        return std::nullopt;
    // A name made up of digits alone gives its first digit to the head: "100" splits into "1" and
    // "00", while "7" leaves nothing for the tail and has no split.
    if (start == 0) {
        if (name.size() < 2)
            return std::nullopt;
        start = 1;
    }
    return std::make_pair(std::string(name.substr(0, start)), std::string(name.substr(start)));
}

// Splits at underscores and spaces and lowers each word; runs of separators add no empty words.
// Capitals do not split, so "EUnit_Type" gives "eunit" and "type".
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == '_' || c == ' ') {
            if (!word.empty())
                words.push_back(Lower(word));
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty())
        words.push_back(Lower(word));
    return words;
}

// Rewrites each comma-separated argument through ToCodeType, which may come back here for a nested
// generic. For "Dictionary<int32,string>" nameLength is 10 and close is 23, so the arguments are
// the 12 characters between the brackets and the result is "Dictionary<int, string>".
std::string GenericCodeType(std::string_view type, size_t nameLength, size_t close) {
    std::string code(type.substr(0, nameLength));
    code += "<";
    std::string_view arguments = type.substr(nameLength + 1, close - nameLength - 1);
    size_t start = 0;
    while (true) {
        size_t comma = arguments.find(',', start);
        // After the first round start is at least 1, so it also tells whether a separator is due.
        if (start > 0)
            code += ", ";
        code += TypeAnalyzer::ToCodeType(Trim(arguments.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return code + ">";
}

}  // namespace

TypeAnalyzer::TypeAnalyzer(std::shared_ptr<const VexilGoogleSheetImportConfig> config)
    : _config(std::move(config)) {}

bool TypeAnalyzer::IsBasicTypeName(std::string_view type) {
    return std::any_of(BasicTypes.begin(), BasicTypes.end(),
                       [type](std::string_view basic) { return EqualsIgnoreCase(basic, type); });
}

// Tries a generic, then a "[]" suffix, then the name table. The first two recurse on their inner
// types, so "int32[][]" becomes "int[][]". A name the table lacks is returned as written, with its
// case kept, which lets enumeration and class names pass through.
std::string TypeAnalyzer::ToCodeType(std::string_view type) {
    if (type.empty())
        return {};
    size_t nameLength = 0;
    while (nameLength < type.size() && IsWordChar(type[nameLength]))
        ++nameLength;
    size_t close = type.rfind('>');
    // The npos test is needed because npos is larger than any nameLength and would pass the last
    // comparison.
    if (nameLength > 0 && nameLength < type.size() && type[nameLength] == '<' &&
        close != std::string_view::npos && close > nameLength) {
        return GenericCodeType(type, nameLength, close);
    }
    if (type.size() >= 2 && type.substr(type.size() - 2) == "[]")
        return ToCodeType(type.substr(0, type.size() - 2)) + "[]";
    std::string lower = Lower(type);
    for (const auto& [from, to] : TYPE_MAP) {
        if (lower == from)
            return std::string(to);
    }
    return std::string(type);
}

// The zero suffix marks the first column of a numbered group: "Reward0" and "Reward00" are lists,
// while "Reward1" and "Reward10" are not.
bool TypeAnalyzer::IsListType(std::string_view fieldName) {
    auto split = SplitTrailingDigits(fieldName);
    return split &&
           std::all_of(split->second.begin(), split->second.end(), [](char c) { return c == '0'; });
}

std::string TypeAnalyzer::EnumScriptFileName() const {
    const VexilGoogleSheetImportConfig* config =
        _config ? _config.get() : VexilGoogleSheetImportConfig::Instance();
    std::string name = config && !config->EnumScriptFileName.empty()
                           ? config->EnumScriptFileName
                           : VexilGoogleSheetImportConfig::DEFAULT_ENUM_SCRIPT_FILE_NAME;
    // The name is about to be joined to a folder path, so one that fails the check stops the
    // analysis with an exception that IsEnumType and AnalyzeType let through.
    if (!SourceNames::IsPlainFileName(name)) {
        throw std::runtime_error("The setting EnumScriptFileName " + SourceNames::Quote(name) +
                                 " is not a plain file name (letters, digits, '_', '-', '.')");
    }
    return name;
}

// Both a missing and an unreadable file are logged and give an empty list, so every name then
// counts as no enumeration.
std::vector<std::string> TypeAnalyzer::GetEnumTypesFromGeneratedScript(
    const std::string& dataTableFolderPath) const {
    std::filesystem::path path =
        std::filesystem::path(dataTableFolderPath) / "GeneratedScripts" / EnumScriptFileName();
    std::vector<std::string> names;
    if (!Engine::Files::Exists(path)) {
        Engine::Log::Warning(
            "GetEnumTypesFromGeneratedScript - Enum 스크립트 파일이 존재하지 않습니다.");
        return names;
    }
    auto text = Engine::Files::ReadText(path);
    if (!text) {
        Engine::Log::Error("Enum 스크립트 읽기 실패: cannot read " + path.string());
        return names;
    }
    // The views below point into text, which must stay alive for the loop; the names are copied
    // out as strings.
    std::string_view rest = *text;
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        // Trimming drops indentation and the '\r' of Windows line ends, so the declaration test
        // can look at the start of the line. A last line without '\n' is still read, since end is
        // then npos.
        std::string_view line = Trim(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.substr(0, ENUM_DECLARATION.size()) != ENUM_DECLARATION)
            continue;
        // "enum class EUnit : int32_t {" declares EUnit.
        line.remove_prefix(ENUM_DECLARATION.size());
        line = Trim(line);
        size_t length = 0;
        while (length < line.size() && IsWordChar(line[length]))
            ++length;
        if (length > 0)
            names.emplace_back(line.substr(0, length));
    }
    return names;
}

// The cheap tests come first and spare a file read. The comparison is exact, so "eunit" does not
// match a declared EUnit.
bool TypeAnalyzer::IsEnumType(const std::string& fieldType,
                              const std::string& dataTableFolderPath) const {
    if (IsBasicTypeName(fieldType) || dataTableFolderPath.empty())
        return false;
    auto names = GetEnumTypesFromGeneratedScript(dataTableFolderPath);
    return std::find(names.begin(), names.end(), fieldType) != names.end();
}

// Removes one suffix at most, the first in CommonSuffixes order that fits, ignoring case:
// "ItemTypeId" becomes "ItemType". A field named just "Type" becomes empty.
std::string TypeAnalyzer::RemoveCommonSuffixes(std::string_view fieldName) {
    for (std::string_view suffix : CommonSuffixes) {
        if (EndsWithIgnoreCase(fieldName, suffix))
            return std::string(fieldName.substr(0, fieldName.size() - suffix.size()));
    }
    return std::string(fieldName);
}

// Runs from the strictest test to the loosest, with a full pass over the list for each, so a
// better match late in the list beats a weaker one before it. Within a pass the first entry wins.
// For "UnitKind" and the list EUnit, Unit, the stem "Unit" selects Unit.
std::optional<std::string> TypeAnalyzer::FindBestMatchingEnum(
    std::string_view fieldName, const std::vector<std::string>& availableEnums) {
    if (availableEnums.empty())
        return std::nullopt;
    for (const auto& name : availableEnums) {
        if (name == fieldName)
            return name;
    }
    std::string stem = RemoveCommonSuffixes(fieldName);
    for (const auto& name : availableEnums) {
        if (name == stem)
            return name;
    }
    for (const auto& name : availableEnums) {
        if (ContainsIgnoreCase(name, fieldName) || ContainsIgnoreCase(fieldName, name))
            return name;
    }
    // Last resort, a single shared word: "Reward_Grade" matches "E_Grade" through "grade".
    std::vector<std::string> fieldWords = Words(fieldName);
    for (const auto& name : availableEnums) {
        for (const auto& word : Words(name)) {
            if (std::find(fieldWords.begin(), fieldWords.end(), word) != fieldWords.end())
                return name;
        }
    }
    return std::nullopt;
}

TypeInfo TypeAnalyzer::AnalyzeType(const std::string& fieldType, const std::string& fieldName,
                                   const std::string& dataTableFolderPath) const {
    TypeInfo info{fieldType, fieldType, fieldType};
    // The column name outranks the type text here: a column "Reward0" becomes List<Reward>
    // whatever its type cell says. BaseType keeps the type cell's text.
    if (IsListType(fieldName)) {
        std::string element = SplitTrailingDigits(fieldName)->first;
        if (IsBasicTypeName(element)) {
            element = ToCodeType(element);
            info.IsBasicType = true;
        } else if (IsEnumType(element, dataTableFolderPath)) {
            // The element keeps its declared spelling. Passing it through ToCodeType would turn an
            // enumeration named Boolean into bool.
            info.IsEnum = true;
        } else {
            element = ToCodeType(element);
        }
        info.CodeType = "List<" + element + ">";
        return info;
    }
    if (fieldType.find("[]") != std::string::npos || fieldType.find("Array") != std::string::npos) {
        info.IsArray = true;
        // "EnumArray" names no element type, so the column's name stands for the enumeration. It
        // is not looked up in the generated file.
        if (EqualsIgnoreCase(fieldType, "EnumArray")) {
            info.IsEnum = true;
            info.CodeType = fieldName;
            info.JsonConverter = "StringToEnumArrayConverter<" + fieldName + ">";
            return info;
        }
        std::string base = fieldType;
        RemoveAll(base, "[]");
        RemoveAll(base, "Array");
        // Text such as "[]" or "Array" leaves nothing behind. Stopping here also protects the
        // capital[0] access below.
        if (base.empty()) {
            throw std::runtime_error("The array type " + SourceNames::Quote(fieldType) +
                                     " names no element type");
        }
        info.BaseType = base;
        info.IsBasicType = IsBasicTypeName(base);
        info.CodeType = ToCodeType(base);
        if (info.CodeType.size() < 2 || info.CodeType.substr(info.CodeType.size() - 2) != "[]")
            info.CodeType += "[]";
        // The converter's name carries the sheet's own spelling with a capital first letter:
        // "floatArray" gives the field type "float[]" and the converter
        // "StringToFloatArrayConverter".
        std::string capital = base;
        if (capital[0] >= 'a' && capital[0] <= 'z')
            capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
        info.JsonConverter = "StringTo" + capital + "ArrayConverter";
        return info;
    }
    if (IsBasicTypeName(fieldType)) {
        info.IsBasicType = true;
        info.CodeType = ToCodeType(fieldType);
    } else if (IsEnumType(fieldType, dataTableFolderPath)) {
        // CodeType already holds the type text from the initialiser, and it must stay exactly as
        // declared.
        info.IsEnum = true;
    } else {
        info.CodeType = ToCodeType(fieldType);
    }
    return info;
}

}  // namespace Vexil::Util::DataControl
