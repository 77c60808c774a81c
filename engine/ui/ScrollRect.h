#pragma once
// A scroll view: its content moves inside the viewport when dragged or
// scrolled by the wheel, kept from leaving the viewport (clamped) and
// coasting on after a fling while inertia is on. The normalised positions
// run from 0 (bottom, or left) to 1 (top, or right).
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

// Elastic views are treated as clamped: the content never overshoots.
enum class ScrollMovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
bool TryParseEnumName(std::string_view name, ScrollMovementType& out);

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 1.0f;
    UiEvent<Vector2> onValueChanged;

    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    Vector2 NormalizedPosition() {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 value);
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
    };
    RectTransform* View() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    float NormalizedOn(int axis);
    void SetNormalizedOn(int axis, float value);
    Vector2 ClampOffset(Vector2 delta) const;
    void MoveContentTo(Vector2 anchored);
    bool PointerInView(const PointerEventData& event, Vector2& local) const;

    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _velocity;
    Vector2 _previousPosition;
};

}  // namespace Engine
