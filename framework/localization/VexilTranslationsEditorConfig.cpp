#include "framework/localization/VexilTranslationsEditorConfig.h"

namespace VexilFramework::Util {

void VexilTranslationsEditorConfig::ReadFields(const Engine::Json& data) {
    _dataFilePath = data.value("_dataFilePath", _dataFilePath);
    _dataSheetName = data.value("_dataSheetName", _dataSheetName);
}

}  // namespace VexilFramework::Util
