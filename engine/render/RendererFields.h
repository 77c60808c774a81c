#pragma once
// The serialized fields every world renderer shares. Each renderer type
// registers them itself: registrations run in no fixed order across files,
// so a base registration cannot be relied on to exist first.
#include "engine/assets/AssetFields.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

template <class R>
void AddRendererFields(ComponentRegistration<R>& r) {
    r.Field("sortingLayerName", &Renderer::sortingLayerName);
    r.Field("sortingOrder", &Renderer::sortingOrder);
    r.Field("sharedMaterial", &Renderer::sharedMaterial);
}

}  // namespace Engine
