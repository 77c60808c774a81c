#pragma once
// Pointer input for the UI. Each frame (in the input phase) the mouse, or a
// touch that the platform reports as the mouse, is raycast against every
// canvas, top-most canvas first by sorting order and, within a canvas, the
// last-drawn graphic first. Disabled objects, graphics that are no raycast
// target and groups that block no raycasts are passed through. The press,
// release, click, drag and scroll events go to the hit object or the
// nearest object above it that handles them.
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class EventSystem {
public:
    // Pixels the pointer must move from its press before a drag begins.
    static constexpr float DRAG_THRESHOLD = 10.0f;

    // Every target under a screen point, top-most first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    static GameObject* RaycastTop(Vector2 screenPoint);
    // Whether the mouse is over a UI raycast target now.
    static bool IsPointerOverGameObject();
    // The same for a finger (its touch's fingerId), or the mouse for -1; a
    // finger that is not down is over nothing.
    static bool IsPointerOverGameObject(int pointerId);

    // The frame's pointer handling (the input phase runs it).
    static void Process();
};

}  // namespace Engine
