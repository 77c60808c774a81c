#pragma once
// A transform laid out inside its parent's rectangle by anchors and pivot.
#include "engine/scene/Transform.h"

namespace Engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    RectTransform() { NeverCache(); }
    const char* TypeName() const override { return "RectTransform"; }

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v) { _pivot = v; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors at the parent's corners, no offsets: fills the parent.
    void Stretch();

    // In local space: (-pivot * size, size).
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // World corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    // A canvas drives its root rectangle's size from the screen.
    void SetDrivenSize(Vector2 size) {
        _driven = true;
        _drivenSize = size;
    }
    bool IsDriven() const { return _driven; }

    void CopyPoseFrom(const Transform& other) override;

private:
    Rect ParentRect(bool& hasParentRect) const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    Vector2 ComputedSize(const Rect& parentRect, bool hasParentRect) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
    float _z = 0.0f;
    bool _driven = false;
    Vector2 _drivenSize;
};

}  // namespace Engine
