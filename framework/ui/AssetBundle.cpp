#include "framework/ui/AssetBundle.h"

#include "engine/assets/Assets.h"

namespace VexilFramework::UI {

std::shared_ptr<Engine::TemplateAsset> AssetBundle::LoadAsset(const std::string& path) const {
    const Engine::CatalogueEntry* entry = Engine::Assets::GetManifest().Find(path);
    if (entry == nullptr || entry->kind != Engine::AssetKind::Template || !entry->HasLabel(_label))
        return nullptr;
    // The store keeps what it loaded, as a loaded bundle does.
    Engine::AssetLoad<Engine::TemplateAsset> loaded =
        Engine::Assets::Load<Engine::TemplateAsset>(path);
    return loaded.asset;
}

}  // namespace VexilFramework::UI
