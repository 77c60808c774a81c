#pragma once
// The game's layer names, the sorting layer of every canvas and the canvas
// sorting orders, with the two layer tests units and the stage input use.
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"

namespace Quarn::Stage {

class LayerFilter {
public:
    static constexpr const char* LAYER_AGENT = "Agent";
    static constexpr const char* LAYER_BASECAMP = "BaseCamp";
    static constexpr const char* SORTING_LAYER_UI = "UI";
    static constexpr int MAIN_VIEW_LAYER_ORDER = 100;
    static constexpr int RESULT_VIEW_LAYER_ORDER = 200;
    static constexpr int LOBBY_VIEW_LAYER_ORDER = 200;
    static constexpr int POPUP_LAYER_ORDER = 999;
    static constexpr int CURRENCY_LAYER_ORDER = 600;
    static constexpr int SKILL_VIEW_LAYER_ORDER = 700;

    static bool IsInLayer(const Engine::GameObject* object, int layer) {
        return object != nullptr && object->Layer() == layer;
    }
    // The bit of the object's layer (mod 32) is set in the mask.
    static bool IsInLayerMask(const Engine::GameObject* object, Engine::LayerMask mask) {
        return object != nullptr && mask.Contains(object->Layer());
    }
};

}  // namespace Quarn::Stage
