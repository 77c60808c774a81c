/*
 * Dragging, wheel scrolling, coasting and the normalised setters each work out a new anchored
 * position for the content and hand it to MoveContentTo, which applies it, pulls it back to the
 * edges and raises onValueChanged. The edge tests compare two boxes, ViewBounds and ContentBounds,
 * both in the viewport's space. LateUpdate measures the velocity while a drag lasts and spends it
 * afterwards, so it has to run each frame for a fling to work.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/assets/JsonValues.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

// Names match exactly, case included; on false, out keeps its earlier value.
bool TryParseEnumName(std::string_view name, ScrollMovementType& out) {
    if (name == "Unrestricted")
        out = ScrollMovementType::Unrestricted;
    else if (name == "Elastic")
        out = ScrollMovementType::Elastic;
    else if (name == "Clamped")
        out = ScrollMovementType::Clamped;
    else
        return false;
    return true;
}

ZEMBRANT_REGISTER_COMPONENT(ScrollRect, "ScrollRect", r.Field("content", &ScrollRect::content),
                            r.Field("viewport", &ScrollRect::viewport),
                            r.Field("horizontal", &ScrollRect::horizontal),
                            r.Field("vertical", &ScrollRect::vertical),
                            r.Field("movementType", &ScrollRect::movementType),
                            r.Field("inertia", &ScrollRect::inertia),
                            r.Field("decelerationRate", &ScrollRect::decelerationRate),
                            r.Field("scrollSensitivity", &ScrollRect::scrollSensitivity));

RectTransform* ScrollRect::View() const {
    RectTransform* v = viewport.Get();
    return v != nullptr ? v : GetRectTransform();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect r = View()->GetRect();
    return {r.Min(), r.Max()};
}

// The content's corners in the viewport's space, grown to the viewport's
// size where the content is smaller (as the engine's scroll views do).
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    // Without content the view's own box stands in, so nothing counts as hidden.
    if (c == nullptr)
        return ViewBounds();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Matrix4x4 toView = View()->WorldToLocalMatrix();
    // The box starts inside out, so the first corner replaces both ends. Taking all four corners
    // gives an enclosing box even when the content is rotated.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vector3 corner : corners) {
        Vector2 p = toView.MultiplyPoint(corner).XY();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    Vector2 view = ViewBounds().Size();
    Vector2 size = b.Size();
    Vector2 pivot = c->Pivot();
    // The missing size is shared out by the pivot. With a view 100 high, content 60 high and
    // pivot.y 1, the excess of 40 all goes below: the top edge stays put and top-aligned content
    // is not pushed to the middle.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = (axis == 0 ? view.x - size.x : view.y - size.y);
        if (excess <= 0)
            continue;
        float p = axis == 0 ? pivot.x : pivot.y;
        (axis == 0 ? b.min.x : b.min.y) -= excess * p;
        (axis == 0 ? b.max.x : b.max.y) += excess * (1 - p);
    }
    return b;
}

// Divides the part hidden before the view's low edge by the whole hidden size. A view from 0 to
// 100 over content from -150 to 150 hides 200, which gives (0 + 150) / 200 = 0.75.
float ScrollRect::NormalizedOn(int axis) {
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    float viewMin = axis == 0 ? view.min.x : view.min.y;
    float contentMin = axis == 0 ? content.min.x : content.min.y;
    float hidden = axis == 0 ? content.Size().x - view.Size().x : content.Size().y - view.Size().y;
    // With nothing to scroll the division would be by zero or meaningless, so the answer is just
    // one end or the other.
    if (hidden <= 0.0f || Mathf::Approximately(hidden, 0.0f))
        return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / hidden;
}

// The inverse of NormalizedOn: it finds where the content's low edge must lie and shifts by the
// difference. A value outside 0 to 1 is not cut here; MoveContentTo pulls it back on an axis that
// is clamped.
void ScrollRect::SetNormalizedOn(int axis, float value) {
    RectTransform* c = content.Get();
    if (c == nullptr)
        return;
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds();
    float hidden = axis == 0 ? bounds.Size().x - view.Size().x : bounds.Size().y - view.Size().y;
    float viewMin = axis == 0 ? view.min.x : view.min.y;
    float contentMin = axis == 0 ? bounds.min.x : bounds.min.y;
    float wantedMin = viewMin - value * hidden;
    Vector2 anchored = c->AnchoredPosition();
    // The content's own scale relative to the viewport turns view units into its units.
    float scale = axis == 0 ? c->LocalScale().x : c->LocalScale().y;
    float delta = (wantedMin - contentMin) / (scale != 0 ? scale : 1.0f);
    (axis == 0 ? anchored.x : anchored.y) += delta;
    MoveContentTo(anchored);
}

float ScrollRect::VerticalNormalizedPosition() {
    return NormalizedOn(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedOn(1, value);
}
float ScrollRect::HorizontalNormalizedPosition() {
    return NormalizedOn(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOn(0, value);
}
// The axes are applied one after the other, so listeners can be called twice, the first time with
// only x moved.
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedOn(0, value.x);
    SetNormalizedOn(1, value.y);
}

// Returns the correction that would close a gap at the viewport's edge if the content were first
// moved by delta. Content from 10 to 210 in a view from 0 to 100 leaves a gap of 10 at the low
// side, so the offset is -10. ContentBounds is at least as large as the view, so the two sides do
// not both show a real gap. The 0.001 margin keeps rounding noise from causing corrections.
Vector2 ScrollRect::ClampOffset(Vector2 delta) const {
    if (movementType == ScrollMovementType::Unrestricted)
        return {};
    Bounds view = ViewBounds();
    Bounds c = ContentBounds();
    c.min += delta;
    c.max += delta;
    Vector2 offset;
    // An axis that is switched off gets no correction.
    if (horizontal) {
        float minOffset = view.min.x - c.min.x;
        float maxOffset = view.max.x - c.max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float maxOffset = view.max.y - c.max.y;
        float minOffset = view.min.y - c.min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::MoveContentTo(Vector2 anchored) {
    RectTransform* c = content.Get();
    if (c == nullptr)
        return;
    Vector2 before = c->AnchoredPosition();
    c->SetAnchoredPosition(anchored);
    // The position is set before this call because ClampOffset measures the content where it now
    // stands; a zero delta means no further move.
    Vector2 offset = ClampOffset({});
    c->SetAnchoredPosition(anchored + offset);
    // Compared with the position before the move, so pushing against an edge the content already
    // touches raises no event.
    if (c->AnchoredPosition() != before)
        onValueChanged.Invoke(NormalizedPosition());
}

bool ScrollRect::PointerInView(const PointerEventData& event, Vector2& local) const {
    // Chains viewport to world to screen and inverts the result, taking the pointer into the
    // viewport's space. Points outside the viewport convert as well, so a drag can go on past its
    // edge.
    Matrix4x4 toLocal =
        (UiSystem::ViewFor(*GetGameObject()) * View()->LocalToWorldMatrix()).InverseAffine();
    local = toLocal.MultiplyPoint({event.position.x, event.position.y, 0}).XY();
    return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (event.button != 0 || content.Get() == nullptr || !IsActiveAndEnabled())
        return;
    // Kept in the viewport's space, which does not shift as the content moves under the pointer.
    PointerInView(event, _pointerStart);
    _contentStart = content->AnchoredPosition();
    // Grabbing the content stops any coasting.
    _velocity = {};
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!_dragging || content.Get() == nullptr)
        return;
    Vector2 local;
    PointerInView(event, local);
    // Measured from the start of the drag, not from the last event. Overshoot at an edge is
    // therefore not accumulated, and the content follows the pointer again once it comes back.
    Vector2 delta = local - _pointerStart;
    Vector2 position =
        _contentStart + Vector2(horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f);
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    // The velocity stays as last measured, for LateUpdate to coast on.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (content.Get() == nullptr || !IsActiveAndEnabled())
        return;
    Vector2 delta = event.scrollDelta;
    // A vertical-only view takes a sideways wheel too, and the other way round.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y))
        delta.y = delta.x;
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x))
        delta.x = delta.y;
    Vector2 position = content->AnchoredPosition();
    if (horizontal)
        position.x += delta.x * scrollSensitivity;
    // The wheel turned up brings earlier content into view: the content moves down.
    if (vertical)
        position.y -= delta.y * scrollSensitivity;
    // A wheel step cancels a fling, which would otherwise go on moving the content.
    _velocity = {};
    MoveContentTo(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr)
        return;
    float dt = Time::UnscaledDeltaTime();
    Vector2 position = c->AnchoredPosition();
    if (_dragging && dt > 0.0f) {
        // Uses the position after clamping, so dragging against an edge builds up no speed. A
        // frame with zero dt keeps the last velocity and avoids the division.
        _velocity = (position - _previousPosition) / dt;
    } else if (!_dragging && inertia && _velocity.SqrMagnitude() > 1.0f) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed
        // of 1000 falls to 135 after one second, however many frames that took. Coasting ends once
        // the speed is 1 unit per second or less.
        _velocity *= std::pow(decelerationRate, dt);
        Vector2 next = position + _velocity * dt;
        MoveContentTo(next);
        if (c->AnchoredPosition() != next)
            _velocity = {};  // stopped by the edge
    } else if (!_dragging) {
        _velocity = {};
    }
    // Recorded after coasting, so the next frame's difference holds only that frame's movement.
    _previousPosition = c->AnchoredPosition();
}

}  // namespace Engine
