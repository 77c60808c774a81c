/*
 * Derives a rectangle's size and local position from its parent's rectangle, its anchors, pivot,
 * anchored position and size delta. Results are computed on each call, so a change in a parent
 * shows up at the next query. While the transform is driven, the stored size and position are used
 * instead of the anchors.
 */
#include "engine/scene/RectTransform.h"

namespace Engine {

// A transform is built as one without frame hooks; this one must stay so.
static_assert(!Component::DeclaresFrameHooks<RectTransform>());

// A parent with a plain Transform counts as having no rectangle. GetRect on the parent calls back
// here, so the cost grows with the depth of nested rectangles.
Rect RectTransform::ParentRect(bool& hasParentRect) const {
    auto* parent = dynamic_cast<const RectTransform*>(Parent());
    hasParentRect = parent != nullptr;
    return parent ? parent->GetRect() : Rect();
}

// Gives the point that the anchored position is measured from. For a parent rectangle from (-50,
// -50) to (50, 50), anchors (0, 0) and (0.5, 1) and pivot (0.5, 0.5), the anchor area runs from
// (-50, -50) to (0, 50) and the result is (-25, 0).
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vector2 minPos = parentRect.Min() + parentRect.Size().Scale(_anchorMin);
    Vector2 maxPos = parentRect.Min() + parentRect.Size().Scale(_anchorMax);
    return minPos + (maxPos - minPos).Scale(_pivot);
}

Vector2 RectTransform::ComputedSize(const Rect& parentRect, bool hasParentRect) const {
    if (_driven)
        return _drivenSize;
    if (!hasParentRect)
        return _sizeDelta;
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a size delta of 10, the width is 200 *
    // 0.5 + 10 = 110.
    return parentRect.Size().Scale(_anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::GetRect() const {
    bool hasParentRect = false;
    Rect parentRect = ParentRect(hasParentRect);
    Vector2 size = ComputedSize(parentRect, hasParentRect);
    // The rectangle is expressed relative to the pivot, which sits at the origin: size 100 by 40
    // with pivot (0.5, 0) spans x -50 to 50 and y 0 to 40.
    return Rect(Vector2(-_pivot.x * size.x, -_pivot.y * size.y), size);
}

Vector3 RectTransform::LocalPosition() const {
    if (_driven)
        return _localPosition;
    bool hasParentRect = false;
    Rect parentRect = ParentRect(hasParentRect);
    if (!hasParentRect)
        return {_anchoredPosition.x, _anchoredPosition.y, _z};
    Vector2 p = AnchorReference(parentRect) + _anchoredPosition;
    return {p.x, p.y, _z};
}

// Inverse of LocalPosition: it subtracts the same anchor reference that the getter adds, so a
// position reads back as set, up to rounding. When driven, the anchored position is left alone.
void RectTransform::SetLocalPosition(Vector3 position) {
    _z = position.z;
    if (_driven) {
        _localPosition = position;
        return;
    }
    bool hasParentRect = false;
    Rect parentRect = ParentRect(hasParentRect);
    Vector2 ref = hasParentRect ? AnchorReference(parentRect) : Vector2();
    _anchoredPosition = Vector2(position.x, position.y) - ref;
}

// Distance from the lower anchor corner to the rectangle's lower corner; the anchor span cancels
// out, so the parent is not needed.
Vector2 RectTransform::OffsetMin() const {
    Vector2 size = _sizeDelta;
    return _anchoredPosition - size.Scale(_pivot);
}

Vector2 RectTransform::OffsetMax() const {
    Vector2 size = _sizeDelta;
    return _anchoredPosition + size.Scale(Vector2::One() - _pivot);
}

// Moves the lower edges and keeps OffsetMax fixed. With size delta 100, anchored position 0 and
// pivot 0.5, the lower offset is -50; setting -30 gives size delta 80 and position 10, and the
// upper offset stays at 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += offset.Scale(Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += offset.Scale(_pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    bool hasParentRect = false;
    Rect parentRect = ParentRect(hasParentRect);
    int i = static_cast<int>(axis);
    float parentSize = i == 0 ? parentRect.width : parentRect.height;
    float anchorSpan = i == 0 ? (_anchorMax.x - _anchorMin.x) : (_anchorMax.y - _anchorMin.y);
    // Removes what the anchors already contribute: for size 150 in a parent 200 wide with anchors
    // 0 and 1, the delta is -50.
    float delta = size - (hasParentRect ? parentSize * anchorSpan : 0.0f);
    if (i == 0) {
        _sizeDelta.x = delta;
    } else {
        _sizeDelta.y = delta;
    }
}

// Makes the rectangle match its parent's; the pivot is kept.
void RectTransform::Stretch() {
    _anchorMin = Vector2::Zero();
    _anchorMax = Vector2::One();
    _anchoredPosition = Vector2::Zero();
    _sizeDelta = Vector2::Zero();
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect r = GetRect();
    Matrix4x4 m = LocalToWorldMatrix();
    // Corners go lower-left, upper-left, upper-right, lower-right in local axes, each taken
    // through the world matrix.
    corners[0] = m.MultiplyPoint({r.XMin(), r.YMin(), 0});
    corners[1] = m.MultiplyPoint({r.XMin(), r.YMax(), 0});
    corners[2] = m.MultiplyPoint({r.XMax(), r.YMax(), 0});
    corners[3] = m.MultiplyPoint({r.XMax(), r.YMin(), 0});
}

void RectTransform::CopyPoseFrom(const Transform& other) {
    Transform::CopyPoseFrom(other);
    // Written after the base copy so these values win. A plain Transform as source leaves anchors,
    // pivot and size delta to what the base call left, as when Attach upgrades one.
    if (auto* rt = dynamic_cast<const RectTransform*>(&other)) {
        _anchorMin = rt->_anchorMin;
        _anchorMax = rt->_anchorMax;
        _pivot = rt->_pivot;
        _anchoredPosition = rt->_anchoredPosition;
        _sizeDelta = rt->_sizeDelta;
        _z = rt->_z;
        _driven = rt->_driven;
        _drivenSize = rt->_drivenSize;
    }
}

}  // namespace Engine
