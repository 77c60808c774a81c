#pragma once
// The settings of the sheet importer and of the sheet-to-code generator, an
// editor-side settings asset named after its class. Only EnumScriptFileName
// is read by the generator; the other fields serve the importer.
//
// The importer's OAuth client credential never lives in the game's resources
// or in the repository: clientSecretJson holds the path of that file on the
// developer's machine, and the file is read only when the importer runs.
#include <cstdint>
#include <string>

#include "engine/platform/Json.h"
#include "framework/core/ScriptableSingletonObj.h"

namespace Vexil::Util::DataControl {

class VexilGoogleSheetImportConfig : public ScriptableSingletonObj<VexilGoogleSheetImportConfig> {
public:
    // The enumeration file's name when the settings or the field are absent.
    static constexpr const char* DEFAULT_ENUM_SCRIPT_FILE_NAME = "_Enum.h";

    std::string clientSecretJson;  // path of the credential file, outside the repository
    std::string DataTableFolderPath;
    std::string SpreadSheetId;
    std::string TestSpreadSheetId;
    std::string TranslationSheetId;
    std::string CodeNamespace = "Vexil.Util.DataControl";
    std::string EnumSheetName = "_Enum";
    std::string EnumScriptFileName = DEFAULT_ENUM_SCRIPT_FILE_NAME;
    int32_t DataStartRowOffset = 2;
    int32_t HeaderRowIndex = 0;
    int32_t TypeRowIndex = 1;
    std::string ExcludeSheetKeyword = "제외";
    std::string ExcludeColumnKeyword = "주석";

    // Fields that are present must have their type; clientSecretJson must be
    // a path (text), never the credential itself.
    void ReadFields(const Engine::Json& data) override;

    // A settings file given by path, for the command line. Throws
    // std::runtime_error naming the file and the field for a file that
    // cannot be read or mapped.
    static VexilGoogleSheetImportConfig FromFile(const std::string& path);
};

// The shape of the importer's credential file; the generator never reads it.
struct ClientSecretInfo {
    struct Info {
        std::string client_id;
        std::string client_secret;
    };
    Info web;
};

}  // namespace Vexil::Util::DataControl
