#pragma once
// A store of popup templates: the catalogue's templates that carry the
// store's label, found by their key as the path inside the store.
#include <memory>
#include <string>

#include "engine/assets/TemplateAsset.h"

namespace VexilFramework::UI {

class AssetBundle {
public:
    explicit AssetBundle(std::string label) : _label(std::move(label)) {}

    const std::string& Label() const { return _label; }
    // The template at `path` in this store, or null when the store has none.
    std::shared_ptr<Engine::TemplateAsset> LoadAsset(const std::string& path) const;

private:
    std::string _label;
};

}  // namespace VexilFramework::UI
