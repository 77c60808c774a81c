/*
 * Clones the object that owns a given component and returns the clone's matching component, looked
 * up in the map that InstantiateMapped fills.
 */
#pragma once
#include "engine/scene/CloneContext.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// Clones with access to the original-to-clone map.
GameObject* InstantiateMapped(const GameObject* original, Transform* parent,
                              bool worldPositionStays, CloneContext& context);

template <class T>
T* Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
    // Checked first because the owner is read through this pointer.
    if (original == nullptr)
        return nullptr;
    CloneContext context;
    InstantiateMapped(original->GetGameObject(), parent, worldPositionStays, context);
    return dynamic_cast<T*>(context.Remap(original));
}

}  // namespace Engine
