#pragma once
// What a loader of one asset kind is given: the manifest entry, its file and
// a way to take the other assets it uses. Those dependencies are held by the
// loaded asset's record and released with it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Manifest.h"

namespace Engine {

class AssetLoadContext {
public:
    // `entry` is null for content from the built-in resources folder.
    AssetLoadContext(const CatalogueEntry* entry, std::filesystem::path file,
                     detail::SettingsFactory settings = {});

    const CatalogueEntry* Entry() const { return _entry; }
    const std::filesystem::path& File() const { return _file; }
    const detail::SettingsFactory& Settings() const { return _settings; }
    // The entry's key, or the file for resources: what messages name.
    std::string Label() const;

    // Loads another catalogue asset this one uses; a failure throws.
    std::shared_ptr<Asset> Depend(const std::string& key,
                                  const detail::SettingsFactory& settings = {});
    // The same, but null when the key is already being loaded further up
    // (the two refer to each other) or cannot be loaded (logged as a warning).
    std::shared_ptr<Asset> TryDepend(const std::string& key);
    // Another file of the same content folder as the entry; the path is checked.
    std::filesystem::path ResolveSibling(const std::string& relative) const;
    // Decodes through the back end, sharing a texture between sprites of one file.
    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file);

    std::vector<AssetHandle>& Dependencies() { return _dependencies; }

private:
    const CatalogueEntry* _entry;
    std::filesystem::path _file;
    detail::SettingsFactory _settings;
    std::vector<AssetHandle> _dependencies;
};

// Builds the asset of the entry's kind; throws std::exception with the reason.
std::shared_ptr<Asset> LoadAssetOfKind(AssetKind kind, AssetLoadContext& context);

}  // namespace Engine
