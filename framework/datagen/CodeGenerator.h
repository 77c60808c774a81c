#pragma once
// The sheet-to-code generator: from a design sheet (first row the column
// names, second row the column types) to the row class of its table, and from
// the enumeration sheet to the enumeration file. It runs while the data is
// prepared; the game never calls it. Everything is written under
// <folder>/GeneratedScripts, and sheet text that is not plainly a name or a
// known type is refused (GenerationRefused) before anything is written.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"
#include "framework/datagen/ScriptFileGenerator.h"
#include "framework/datagen/TypeAnalyzer.h"
#include "framework/datagen/VexilGoogleSheetImportConfig.h"

namespace Vexil::Util::DataControl {

// Rows of cells, each cell in its text form.
using Sheet = std::vector<std::vector<std::string>>;

// Numbered columns (reward1, reward2, reward3) become one list field.
struct ColumnGroup {
    std::string Name;
    std::string Type;
    int32_t Count = 0;
};

class ICodeGenerator {
public:
    virtual ~ICodeGenerator() = default;
    // False when nothing was written; the reason is logged.
    virtual bool GenerateScriptFromJson(const std::string& jsonString, const std::string& fileName,
                                        const std::string& dataTableFolderPath,
                                        const std::string& namespaceStr) = 0;
    virtual void GenerateEnumScript(const Sheet& sheet, const std::string& dataTableFolderPath,
                                    const std::string& namespaceStr) = 0;
    // False when the sheet has no column types and nothing was written.
    virtual bool GenerateClassScript(const Sheet& sheet, const std::string& sheetName,
                                     const std::string& dataTableFolderPath,
                                     const std::string& namespaceStr) = 0;
};

class CodeGenerator : public ICodeGenerator {
public:
    static constexpr std::string_view OUTPUT_FOLDER = "GeneratedScripts";
    static constexpr std::string_view TYPES_FOLDER = "JsonData";

    // config may be null: the settings asset is then asked, else defaults hold.
    explicit CodeGenerator(std::shared_ptr<const VexilGoogleSheetImportConfig> config);

    // The shared generator, bound to the settings asset.
    static CodeGenerator& Instance();

    TypeInfo AnalyzeType(const std::string& fieldType, const std::string& fieldName,
                         const std::string& dataTableFolderPath) const;

    bool GenerateScriptFromJson(const std::string& jsonString, const std::string& fileName,
                                const std::string& dataTableFolderPath,
                                const std::string& namespaceStr) override;
    // Throw std::invalid_argument("Invalid sheet data.") for a sheet of fewer
    // than 2 rows, GenerationRefused for text that cannot become code, and
    // std::runtime_error when a file cannot be written.
    void GenerateEnumScript(const Sheet& sheet, const std::string& dataTableFolderPath,
                            const std::string& namespaceStr) override;
    bool GenerateClassScript(const Sheet& sheet, const std::string& sheetName,
                             const std::string& dataTableFolderPath,
                             const std::string& namespaceStr) override;

    std::vector<ColumnGroup> FindColCount(const std::vector<std::string>& names,
                                          const std::vector<std::string>& types,
                                          const std::string& dataTableFolderPath) const;

    static bool IsValid(std::string_view text);
    static void ValidateSheetData(const Sheet& sheet);
    // The leading run of non-digit characters of a column name.
    static std::string Prefix(std::string_view name);
    // A cell's text form: text as it is, numbers as written, True/False,
    // nothing for null.
    static std::string CellText(const Engine::Json& cell);
    // A sheet given as a JSON array of rows, each an array of cells.
    static Sheet SheetFromJson(const Engine::Json& rows);

private:
    std::string EnumSheetName() const;
    const VexilGoogleSheetImportConfig* Config() const;
    Sheet SheetFromExport(const Engine::Json& exported, const std::string& fileName,
                          const std::string& dataTableFolderPath) const;
    std::string AdjustType(const std::string& type, const std::string& columnName,
                           const std::vector<std::string>& enums) const;
    std::vector<FieldCode> PlainFields(const Sheet& sheet, const std::vector<ColumnGroup>& groups,
                                       const std::string& sheetName,
                                       const std::string& namespaceCode,
                                       const std::string& dataTableFolderPath) const;
    void AddGroupFields(const std::vector<ColumnGroup>& groups, const std::string& sheetName,
                        const std::string& dataTableFolderPath, std::vector<FieldCode>& fields,
                        std::vector<ListHookCode>& hooks) const;
    ColumnGroup MakeGroup(const std::string& name, const std::string& type, int32_t count,
                          bool final, const std::string& dataTableFolderPath) const;

    std::shared_ptr<const VexilGoogleSheetImportConfig> _config;
    TypeAnalyzer _analyzer;
};

class CodeGeneratorFactory {
public:
    static ICodeGenerator& GetInstance();
};

}  // namespace Vexil::Util::DataControl
