#pragma once
// The sheet column type analysis: from a column's type text and name to the
// field the generator writes. Type texts are the sheet's own words (int,
// Int32, float[], intArray, EnumArray, List<int>, an enumeration's name); the
// enumerations known are those declared in the generated enumeration file,
// which is read again for every question.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/datagen/TypeInfo.h"
#include "framework/datagen/VexilGoogleSheetImportConfig.h"

namespace Vexil::Util::DataControl {

class TypeAnalyzer {
public:
    static constexpr std::array<std::string_view, 10> BasicTypes{
        "int", "float", "string", "bool", "double", "long", "short", "byte", "char", "decimal"};
    static constexpr std::array<std::string_view, 6> CommonSuffixes{"Type", "Kind",  "Category",
                                                                    "Enum", "Value", "Id"};

    // config may be null: the settings asset is then asked, else defaults hold.
    explicit TypeAnalyzer(std::shared_ptr<const VexilGoogleSheetImportConfig> config);

    TypeInfo AnalyzeType(const std::string& fieldType, const std::string& fieldName,
                         const std::string& dataTableFolderPath) const;

    static std::string ToCodeType(std::string_view type);
    static bool IsListType(std::string_view fieldName);
    bool IsEnumType(const std::string& fieldType, const std::string& dataTableFolderPath) const;
    static std::string RemoveCommonSuffixes(std::string_view fieldName);
    static std::optional<std::string> FindBestMatchingEnum(
        std::string_view fieldName, const std::vector<std::string>& availableEnums);
    std::vector<std::string> GetEnumTypesFromGeneratedScript(
        const std::string& dataTableFolderPath) const;

    static bool IsBasicTypeName(std::string_view type);
    // The enumeration file's name: from the settings given, else from the
    // settings asset, else the default.
    std::string EnumScriptFileName() const;

private:
    std::shared_ptr<const VexilGoogleSheetImportConfig> _config;
};

}  // namespace Vexil::Util::DataControl
