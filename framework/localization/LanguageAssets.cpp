/*
 * Chooses a language asset key for the device language and loads the asset behind a key. Load asks
 * the asset catalogue first and turns to the fixed file table when the key is not listed there.
 * Files from that table are parsed through LanguageInfoAsset's from_json.
 */
#include "framework/localization/LanguageAssets.h"

#include <string_view>

#include "engine/assets/AssetLoadError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Files.h"

namespace VexilFramework::Util {
namespace {

struct LanguageFile {
    std::string_view key;
    std::string_view path;  // relative to a content folder
};

// These keys must match what KeyFor returns, or Load would throw for a key that the catalogue does
// not list either.
constexpr LanguageFile LANGUAGE_FILES[] = {
    {"Language_US", "settings/Language_US.json"},
    {"Language_TW", "settings/Language_TW.json"},
};

// Tries the content roots in order and uses the first file that can be read, so an earlier root
// overrides a later one.
std::shared_ptr<LanguageInfoAsset> LoadFromContentFolder(const std::string& key,
                                                         std::string_view path) {
    for (const auto& root : Engine::Runtime::Config().contentRoots) {
        std::optional<std::string> text = Engine::Files::ReadText(root / path);
        if (!text)
            continue;
        try {
            auto asset = std::make_shared<LanguageInfoAsset>();
            Engine::Json::parse(*text).get_to(*asset);
            asset->SetName(key);
            return asset;
        } catch (const std::exception& e) {
            // A file that is found but cannot be parsed ends the search; later roots are not
            // tried. The new error adds the key and the full path to the cause.
            throw Engine::AssetLoadError(key, "Language asset '" + key + "' (" +
                                                  (root / path).string() +
                                                  ") cannot be read: " + e.what());
        }
    }
    throw Engine::AssetLoadError(key, "Language asset '" + key + "': " + std::string(path) +
                                          " is missing from the content folders");
}

}  // namespace

std::string LanguageAssets::KeyFor(Engine::SystemLanguage language) {
    using Engine::SystemLanguage;
    bool chinese = language == SystemLanguage::Chinese ||
                   language == SystemLanguage::ChineseSimplified ||
                   language == SystemLanguage::ChineseTraditional;
    return chinese ? "Language_TW" : "Language_US";
}

std::shared_ptr<LanguageInfoAsset> LanguageAssets::Load(const std::string& key) {
    // Once the catalogue lists a key, its content file is no longer consulted.
    if (Engine::Assets::Contains(key))
        return Engine::Assets::Load<LanguageInfoAsset>(key).asset;
    for (const LanguageFile& file : LANGUAGE_FILES) {
        if (file.key == key)
            return LoadFromContentFolder(key, file.path);
    }
    throw Engine::AssetLoadError(key, "Language asset '" + key + "' is not in the catalogue");
}

}  // namespace VexilFramework::Util
