#pragma once
// The language assets "Language_US" and "Language_TW" and the choice between
// them by device language.
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "framework/localization/LanguageInfoAsset.h"

namespace VexilFramework::Util {

class LanguageAssets {
public:
    // Chinese in any script gives "Language_TW", every other language "Language_US".
    static std::string KeyFor(Engine::SystemLanguage language);
    // Loads from the asset catalogue; until the catalogue lists the two
    // assets they are read from content/settings. Throws AssetLoadError naming
    // the key for an unknown key or a broken asset.
    static std::shared_ptr<LanguageInfoAsset> Load(const std::string& key);
};

}  // namespace VexilFramework::Util
