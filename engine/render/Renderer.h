#pragma once
// Base of the world renderers: where they sort (sorting layer and order,
// inside any sorting groups above them), the material they draw with and
// their per-renderer property overrides.
#include <memory>
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shading.h"
#include "engine/scene/Component.h"

namespace Engine {

class Material;

class Renderer : public Component, public Drawable {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    std::shared_ptr<Material> sharedMaterial;

    // The renderer's own overrides; the block is copied in and out.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    bool HasPropertyBlock() const { return !_block.IsEmpty(); }

    DrawTarget Target() const override { return {DrawSpace::World, nullptr}; }
    SortKey Key() const override;
    const GameObject* Owner() const override { return GetGameObject(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Shade CurrentShade() const;

private:
    MaterialPropertyBlock _block;
};

}  // namespace Engine
