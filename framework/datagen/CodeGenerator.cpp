#include "framework/datagen/CodeGenerator.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "framework/data/EnumNames.h"
#include "framework/datagen/GenerationRefused.h"
#include "framework/datagen/RowFieldTypes.h"
#include "framework/datagen/ScriptFileGenerator.h"
#include "framework/datagen/SourceNames.h"

namespace Vexil::Util::DataControl {
namespace {

using SourceNames::ContainsIgnoreCase;
using SourceNames::Lower;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

std::string CheckedNamespace(const std::string& namespaceStr, const std::string& sheet) {
    if (!SourceNames::IsNamespace(namespaceStr)) {
        throw GenerationRefused(sheet, "",
                                "the namespace " + SourceNames::Quote(namespaceStr) +
                                    " is not identifiers joined by '.'");
    }
    return SourceNames::NamespaceCode(namespaceStr);
}

void CheckIdentifier(const std::string& name, const std::string& sheet, const char* what) {
    if (!SourceNames::IsIdentifier(name)) {
        throw GenerationRefused(sheet, name,
                                std::string("the ") + what +
                                    " is not an identifier (an ASCII letter or '_', then "
                                    "letters, digits and '_'; no C++ keyword)");
    }
}

std::filesystem::path OutputPath(const std::string& folder, const std::string& fileName) {
    return ScriptFileGenerator::CreateFilePath(folder, CodeGenerator::OUTPUT_FOLDER, fileName);
}

}  // namespace

CodeGenerator::CodeGenerator(std::shared_ptr<const VexilGoogleSheetImportConfig> config)
    : _config(config), _analyzer(config) {}

CodeGenerator& CodeGenerator::Instance() {
    // Bound to no settings of its own, it asks the settings asset each time.
    static CodeGenerator generator(nullptr);
    return generator;
}

ICodeGenerator& CodeGeneratorFactory::GetInstance() {
    return CodeGenerator::Instance();
}

const VexilGoogleSheetImportConfig* CodeGenerator::Config() const {
    return _config ? _config.get() : VexilGoogleSheetImportConfig::Instance();
}

std::string CodeGenerator::EnumSheetName() const {
    const VexilGoogleSheetImportConfig* config = Config();
    return config && !config->EnumSheetName.empty() ? config->EnumSheetName : "_Enum";
}

TypeInfo CodeGenerator::AnalyzeType(const std::string& fieldType, const std::string& fieldName,
                                    const std::string& dataTableFolderPath) const {
    return _analyzer.AnalyzeType(fieldType, fieldName, dataTableFolderPath);
}

bool CodeGenerator::IsValid(std::string_view text) {
    return !text.empty() && text.find('-') == std::string_view::npos;
}

void CodeGenerator::ValidateSheetData(const Sheet& sheet) {
    if (sheet.size() < 2)
        throw std::invalid_argument("Invalid sheet data.");
}

std::string CodeGenerator::Prefix(std::string_view name) {
    size_t length = 0;
    while (length < name.size() && !IsDigit(name[length]))
        ++length;
    return std::string(name.substr(0, length));
}

ColumnGroup CodeGenerator::MakeGroup(const std::string& name, const std::string& type,
                                     int32_t count, bool final,
                                     const std::string& dataTableFolderPath) const {
    bool enumGroup = final ? EqualsIgnoreCase(type, "Enum") || EqualsIgnoreCase(type, "EnumArray")
                           : ContainsIgnoreCase(type, "Enum");
    ColumnGroup group{name, type, count};
    if (enumGroup) {
        TypeInfo info = AnalyzeType(type, name, dataTableFolderPath);
        group.Type = info.IsEnum ? info.CodeType : name;
    }
    if (!final) {
        if (enumGroup)
            Engine::Log::Info("FindColCount - Enum 타입 감지: " + name + ", 원본 타입: " + type);
        Engine::Log::Info("FindColCount - 최종 타입: " + group.Type);
    }
    return group;
}

std::vector<ColumnGroup> CodeGenerator::FindColCount(const std::vector<std::string>& names,
                                                     const std::vector<std::string>& types,
                                                     const std::string& dataTableFolderPath) const {
    std::vector<ColumnGroup> groups;
    if (names.size() != types.size()) {
        Engine::Log::Error("Invalid data.");
        return groups;
    }
    std::string runPrefix;
    int32_t runCount = 0;
    size_t runLast = 0;
    auto close = [&](bool final) {
        if (runCount >= 2)
            groups.push_back(
                MakeGroup(runPrefix, types[runLast], runCount, final, dataTableFolderPath));
    };
    for (size_t i = 0; i < names.size(); ++i) {
        std::string prefix = Prefix(names[i]);
        if (prefix.empty() || prefix.find('-') != std::string::npos)
            continue;
        if (runCount > 0 && prefix == runPrefix) {
            ++runCount;
            runLast = i;
            continue;
        }
        close(false);
        runPrefix = prefix;
        runCount = 1;
        runLast = i;
    }
    close(true);
    return groups;
}

std::vector<FieldCode> CodeGenerator::PlainFields(const Sheet& sheet,
                                                  const std::vector<ColumnGroup>& groups,
                                                  const std::string& sheetName,
                                                  const std::string& namespaceCode,
                                                  const std::string& dataTableFolderPath) const {
    const auto& names = sheet[0];
    const auto& types = sheet[1];
    auto isGroup = [&groups](const std::string& prefix) {
        return std::any_of(groups.begin(), groups.end(),
                           [&prefix](const ColumnGroup& group) { return group.Name == prefix; });
    };
    std::vector<FieldCode> fields;
    for (size_t i = 1; i < std::min(names.size(), types.size()); ++i) {
        const std::string& name = names[i];
        if (!IsValid(name) || isGroup(Prefix(name)))
            continue;
        CheckIdentifier(name, sheetName, "column name");
        TypeInfo info = AnalyzeType(types[i], name, dataTableFolderPath);
        fields.push_back(RowFieldTypes::PlainField(info, name, namespaceCode, sheetName));
    }
    return fields;
}

void CodeGenerator::AddGroupFields(const std::vector<ColumnGroup>& groups,
                                   const std::string& sheetName,
                                   const std::string& dataTableFolderPath,
                                   std::vector<FieldCode>& fields,
                                   std::vector<ListHookCode>& hooks) const {
    for (const auto& group : groups) {
        Engine::Log::Info("CreateArrayFields - 필드명: " + group.Name + ", 타입: " + group.Type);
        CheckIdentifier(group.Name, sheetName, "name of the numbered columns");
        TypeInfo info = AnalyzeType(group.Type, group.Name, dataTableFolderPath);
        Engine::Log::Info("CreateArrayFields - 분석 결과: CodeType=" + info.CodeType +
                          ", IsArray=" + Flag(info.IsArray) + ", IsEnum=" + Flag(info.IsEnum) +
                          ", JsonConverter=" + info.JsonConverter);
        auto code = RowFieldTypes::GroupField(info, group.Name, group.Count, sheetName);
        fields.push_back(code.Field);
        hooks.push_back(code.Hook);
    }
}

bool CodeGenerator::GenerateClassScript(const Sheet& sheet, const std::string& sheetName,
                                        const std::string& dataTableFolderPath,
                                        const std::string& namespaceStr) {
    ValidateSheetData(sheet);
    const std::string className = sheetName + "Data";
    if (!SourceNames::IsIdentifier(className)) {
        throw GenerationRefused(
            sheetName, "",
            "the class name " + SourceNames::Quote(className) + " is not an identifier");
    }
    const std::string namespaceCode = CheckedNamespace(namespaceStr, sheetName);
    const auto& names = sheet[0];
    const auto& types = sheet[1];
    std::vector<ColumnGroup> groups = FindColCount(names, types, dataTableFolderPath);
    if (types.empty()) {
        Engine::Log::Error("No field type found.");
        return false;
    }
    const std::string baseClass =
        Lower(types[0]) == "int" ? "BaseDatatable" : "BaseDatatableStringID";

    std::vector<FieldCode> fields =
        PlainFields(sheet, groups, sheetName, namespaceCode, dataTableFolderPath);
    std::vector<ListHookCode> hooks;
    AddGroupFields(groups, sheetName, dataTableFolderPath, fields, hooks);
    ClassScript script = ScriptFileGenerator::GenerateClassScript(className, namespaceCode,
                                                                  baseClass, fields, hooks);
    auto header = OutputPath(dataTableFolderPath,
                             className + std::string(ScriptFileGenerator::HEADER_EXTENSION));
    auto source = OutputPath(dataTableFolderPath,
                             className + std::string(ScriptFileGenerator::SOURCE_EXTENSION));
    ScriptFileGenerator::GenerateScriptFile(script.Header, header, true);
    ScriptFileGenerator::GenerateScriptFile(script.Source, source, true);
    return true;
}

void CodeGenerator::GenerateEnumScript(const Sheet& sheet, const std::string& dataTableFolderPath,
                                       const std::string& namespaceStr) {
    ValidateSheetData(sheet);
    const std::string sheetName = EnumSheetName();
    const std::string namespaceCode = CheckedNamespace(namespaceStr, sheetName);
    std::vector<EnumCode> enums;
    for (const auto& row : sheet) {
        if (row.empty() || !IsValid(row[0]))
            continue;
        CheckIdentifier(row[0], sheetName, "enumeration name");
        EnumCode code{row[0], {}};
        // A sheet pads its shorter rows with empty cells.
        size_t end = row.size();
        while (end > 1 && row[end - 1].empty())
            --end;
        for (size_t i = 1; i < end; ++i) {
            if (!SourceNames::IsIdentifier(row[i])) {
                throw GenerationRefused(sheetName, row[0],
                                        "the member " + SourceNames::Quote(row[i]) + " (cell " +
                                            std::to_string(i + 1) + ") is not an identifier");
            }
            code.Members.push_back(row[i]);
        }
        enums.push_back(std::move(code));
    }
    std::string text = ScriptFileGenerator::GenerateEnumScript(namespaceCode, enums);
    auto path = OutputPath(dataTableFolderPath, _analyzer.EnumScriptFileName());
    ScriptFileGenerator::GenerateScriptFile(text, path, true);
}

std::string CodeGenerator::CellText(const Engine::Json& cell) {
    if (cell.is_string())
        return cell.get<std::string>();
    if (cell.is_null())
        return {};
    if (cell.is_boolean())
        return cell.get<bool>() ? "True" : "False";
    return cell.dump();
}

Sheet CodeGenerator::SheetFromJson(const Engine::Json& rows) {
    if (!rows.is_array())
        throw std::invalid_argument("A sheet is a JSON array of rows, each an array of cells.");
    Sheet sheet;
    for (const auto& row : rows) {
        if (!row.is_array())
            throw std::invalid_argument("A sheet is a JSON array of rows, each an array of cells.");
        auto& cells = sheet.emplace_back();
        for (const auto& cell : row)
            cells.push_back(CellText(cell));
    }
    return sheet;
}

std::string CodeGenerator::AdjustType(const std::string& type, const std::string& columnName,
                                      const std::vector<std::string>& enums) const {
    if (std::find(enums.begin(), enums.end(), type) != enums.end())
        return type;
    if (EqualsIgnoreCase(type, "Enum"))
        return TypeAnalyzer::FindBestMatchingEnum(columnName, enums).value_or("string");
    if (type.find("[]") != std::string::npos || type.find("Array") != std::string::npos ||
        type.rfind("List<", 0) == 0 || type.rfind("Dictionary<", 0) == 0)
        return type;
    return Lower(type);
}

Sheet CodeGenerator::SheetFromExport(const Engine::Json& exported, const std::string& fileName,
                                     const std::string& dataTableFolderPath) const {
    auto rows = exported.is_object() ? exported.find(fileName) : exported.end();
    if (rows == exported.end() || !rows->is_array())
        throw std::runtime_error("the export holds no array of rows named " + fileName);
    Sheet sheet(2);
    auto typesPath = ScriptFileGenerator::CreateFilePath(dataTableFolderPath, TYPES_FOLDER,
                                                         fileName + "_Types.json");
    if (Engine::Files::Exists(typesPath)) {
        auto text = Engine::Files::ReadText(typesPath);
        if (!text)
            throw std::runtime_error("cannot read " + typesPath.string());
        Engine::Json types = Engine::Json::parse(*text);
        auto list = types.is_object() ? types.find(fileName + "_Types") : types.end();
        if (list == types.end() || !list->is_array() || list->empty() || !list->front().is_object())
            throw std::runtime_error(typesPath.string() + " holds no object under " + fileName +
                                     "_Types");
        auto enums = _analyzer.GetEnumTypesFromGeneratedScript(dataTableFolderPath);
        for (const auto& [name, type] : list->front().items()) {
            sheet[0].push_back(name);
            sheet[1].push_back(AdjustType(CellText(type), name, enums));
        }
    } else {
        if (rows->empty() || !rows->front().is_object())
            throw std::runtime_error("the rows of " + fileName + " do not start with an object");
        for (const auto& item : rows->front().items()) {
            sheet[0].push_back(item.key());
            sheet[1].push_back("string");
        }
    }
    for (const auto& row : *rows) {
        if (!row.is_object())
            continue;
        auto& cells = sheet.emplace_back();
        for (const auto& item : row.items())
            cells.push_back(CellText(item.value()));
    }
    return sheet;
}

bool CodeGenerator::GenerateScriptFromJson(const std::string& jsonString,
                                           const std::string& fileName,
                                           const std::string& dataTableFolderPath,
                                           const std::string& namespaceStr) {
    if (jsonString.empty() || fileName.empty() || dataTableFolderPath.empty())
        return false;
    try {
        // The name becomes the types file's name and the class's.
        if (!SourceNames::IsIdentifier(fileName + "Data"))
            throw GenerationRefused(fileName, "", "the sheet name is not an identifier");
        Engine::Json exported = Engine::Json::parse(jsonString);
        return GenerateClassScript(SheetFromExport(exported, fileName, dataTableFolderPath),
                                   fileName, dataTableFolderPath, namespaceStr);
    } catch (const std::exception& e) {
        Engine::Log::Error("JSON에서 스크립트 생성 실패 (파일: " + fileName + "): " + e.what());
        return false;
    }
}

}  // namespace Vexil::Util::DataControl
