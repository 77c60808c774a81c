#pragma once
// One font material preset of a language: a look (plain, outlined...) of the
// language's font.
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace VexilFramework::Util {

class FontMaterialInfo {
public:
    FontMaterialInfo() = default;
    explicit FontMaterialInfo(std::shared_ptr<Engine::Material> material)
        : _material(std::move(material)) {}

    const std::shared_ptr<Engine::Material>& Material() const { return _material; }
    // Empty for an empty preset.
    std::string MaterialName() const { return _material ? _material->Name() : std::string(); }

private:
    std::shared_ptr<Engine::Material> _material;
};

}  // namespace VexilFramework::Util
