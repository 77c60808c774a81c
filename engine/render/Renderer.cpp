/*
 * Links a renderer to the render system: enabling registers it, disabling removes it, and Key
 * gives its place in the drawing order. The key lists the levels of the enclosing sorting groups,
 * outermost first, then the renderer's own.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Asset.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Transform.h"

namespace Engine {

SortKey Renderer::Key() const {
    // Groups from the renderer outwards; the outermost sorts first.
    const SortingGroup* groups[SortKey::MAX_LEVELS - 1] = {};
    int found = 0;
    for (const GameObject* go = GetGameObject(); go != nullptr; go = go->Parent()) {
        const SortingGroup* g = go->GetComponent<SortingGroup>();
        if (g == nullptr || !g->Enabled())
            continue;
        // The last level is reserved for the renderer itself. Once the slots are full, each
        // further group overwrites the last one: with three slots and groups 1 to 5 from the
        // inside out, 1, 2 and 5 remain.
        if (found < SortKey::MAX_LEVELS - 1) {
            groups[found++] = g;
        } else {
            groups[SortKey::MAX_LEVELS - 2] = g;  // deeper nests sort by their outermost groups
        }
    }
    SortKey key;
    key.depth = found + 1;
    for (int i = 0; i < found; ++i)
        key.levels[static_cast<size_t>(i)] = groups[found - 1 - i]->Level();
    SortLevel& own = key.levels[static_cast<size_t>(found)];
    own.layer = SortingLayer::IndexOf(sortingLayerName);
    own.order = sortingOrder;
    // Negated, so a smaller z gives the larger value.
    own.negZ = -GetTransform()->Position().z;
    own.seq = InstanceId();
    return key;
}

void Renderer::OnEnable() {
    RenderSystem::Register(this);
}

void Renderer::OnDisable() {
    RenderSystem::Unregister(this);
}

Shade Renderer::CurrentShade() const {
    return Shading::Resolve(sharedMaterial.get(), _block.IsEmpty() ? nullptr : &_block);
}

}  // namespace Engine
