#pragma once
// Fades and disables a whole UI subtree at once: its alpha multiplies every
// graphic below it, and it can stop them taking the pointer or being used.
#include "engine/scene/Component.h"

namespace Engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Starts a fresh chain: groups above this one no longer apply below it.
    bool ignoreParentGroups = false;
};

}  // namespace Engine
