/*
 * Fills the importer and generator settings from JSON, laying the fields that are present over the
 * defaults in the class. ReadFields does the mapping field by field, and FromFile wraps it for a
 * file given by path, adding that path to each error.
 */
#include "framework/datagen/VexilGoogleSheetImportConfig.h"

#include <stdexcept>

#include "engine/platform/Files.h"

namespace Vexil::Util::DataControl {
namespace {

// An absent or null key leaves the field's default in place; any other value that is not text
// throws.
void ReadText(const Engine::Json& json, const char* key, std::string& field) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return;
    if (!it->is_string()) {
        // The string_view makes this compare characters rather than pointers. The message explains
        // the likely mix-up and leaves the value out of the error text.
        if (std::string_view(key) == "clientSecretJson") {
            throw std::runtime_error(
                "clientSecretJson holds the path of the credential file, not the credential");
        }
        throw std::runtime_error(std::string(key) + " must be text");
    }
    field = it->get<std::string>();
}

// Follows the same rule for absent and null keys as ReadText. A number written as text, such as
// "2", is refused rather than converted.
void ReadInt(const Engine::Json& json, const char* key, int32_t& field) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return;
    if (!it->is_number_integer())
        throw std::runtime_error(std::string(key) + " must be a whole number");
    field = it->get<int32_t>();
}

}  // namespace

// Fields are assigned one after another, so a throw leaves the earlier ones already changed.
void VexilGoogleSheetImportConfig::ReadFields(const Engine::Json& json) {
    if (!json.is_object())
        throw std::runtime_error("the settings are not a JSON object");
    ReadText(json, "clientSecretJson", clientSecretJson);
    ReadText(json, "DataTableFolderPath", DataTableFolderPath);
    ReadText(json, "SpreadSheetId", SpreadSheetId);
    ReadText(json, "TestSpreadSheetId", TestSpreadSheetId);
    ReadText(json, "TranslationSheetId", TranslationSheetId);
    ReadText(json, "CodeNamespace", CodeNamespace);
    ReadText(json, "EnumSheetName", EnumSheetName);
    ReadText(json, "EnumScriptFileName", EnumScriptFileName);
    ReadInt(json, "DataStartRowOffset", DataStartRowOffset);
    ReadInt(json, "HeaderRowIndex", HeaderRowIndex);
    ReadInt(json, "TypeRowIndex", TypeRowIndex);
    ReadText(json, "ExcludeSheetKeyword", ExcludeSheetKeyword);
    ReadText(json, "ExcludeColumnKeyword", ExcludeColumnKeyword);
}

VexilGoogleSheetImportConfig VexilGoogleSheetImportConfig::FromFile(const std::string& path) {
    auto text = Engine::Files::ReadText(path);
    if (!text)
        throw std::runtime_error("Cannot read the settings file " + path);
    // Filling a local object means the caller never receives half-read settings when a field is
    // bad.
    VexilGoogleSheetImportConfig config;
    try {
        config.ReadFields(Engine::Json::parse(*text));
    } catch (const std::exception& e) {
        throw std::runtime_error("Cannot use the settings file " + path + ": " + e.what());
    }
    return config;
}

}  // namespace Vexil::Util::DataControl
