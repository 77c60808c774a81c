#pragma once
// Where the editor tools keep the translation sheet; nothing at run time reads it.
#include <string>

#include "framework/core/ScriptableSingletonObj.h"

namespace VexilFramework::Util {

class VexilTranslationsEditorConfig : public ScriptableSingletonObj<VexilTranslationsEditorConfig> {
public:
    const std::string& DataFilePath() const { return _dataFilePath; }
    const std::string& DataSheetName() const { return _dataSheetName; }

    void ReadFields(const Engine::Json& data) override;

private:
    std::string _dataFilePath = "Assets/Resources/Translations.json";
    std::string _dataSheetName = "Translations";
};

}  // namespace VexilFramework::Util
