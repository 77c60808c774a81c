#pragma once
// Pointer events of the UI. Components take them by deriving from the
// handler interfaces; the event system sends each event to the top-most
// raycast target under the pointer, or the nearest object above it that
// handles that event.
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace Engine {

class Camera;

struct PointerEventData {
    int pointerId = 0;
    int button = 0;    // 0 left (or a touch), 1 right, 2 middle
    Vector2 position;  // game-view pixels, origin bottom-left
    Vector2 pressPosition;
    Vector2 delta;  // since the last event of this pointer
    Vector2 scrollDelta;
    Ref<GameObject> pointerCurrentRaycast;  // the top-most target under the pointer
    Ref<GameObject> pointerPress;           // took the press (down handler or click handler)
    Ref<GameObject> pointerDrag;            // takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    const Camera* pressEventCamera = nullptr;  // the camera of the pressed canvas
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

}  // namespace Engine
