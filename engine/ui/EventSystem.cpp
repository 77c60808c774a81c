/*
 * Turns the state of the mouse into press, drag, release, click and scroll calls on UI handlers.
 * Process runs the steps in that order once per call and keeps the current press in one shared
 * PointerState between calls. Each step that needs a target raycasts the canvases, takes the top
 * hit and climbs its parents to the nearest object with a matching handler. The press target and
 * drag target are chosen in Press and stay fixed until Release, whatever the pointer passes over
 * meanwhile; only a drag that goes to another object drops the press target early.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

struct PointerState {
    bool registered = false;
    bool pressed = false;
    PointerEventData data;
};

PointerState& Raw() {
    static PointerState state;
    return state;
}

// Registers the reset callback on first use. The callback replaces the whole state, including
// registered, so the next call after a reset registers again.
PointerState& State() {
    PointerState& s = Raw();
    if (!s.registered) {
        s.registered = true;
        StaticReset::Register("Engine.EventSystem", [] { Raw() = PointerState{}; });
    }
    return s;
}

// Handlers must be active and enabled components of the object.
template <class H>
std::vector<std::pair<Component*, H*>> HandlersOf(GameObject* go) {
    // The handlers are gathered before any is called, so Execute does not walk the component list
    // while handler code runs.
    std::vector<std::pair<Component*, H*>> out;
    for (auto& c : go->Components()) {
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled())
            out.push_back({c.get(), h});
    }
    return out;
}

// Finds the nearest object, from start upwards, with at least one enabled handler of this kind;
// objects whose handlers are all disabled are climbed past.
template <class H>
GameObject* HandlerObject(GameObject* start) {
    for (GameObject* go = start; go != nullptr; go = go->Parent()) {
        if (!HandlersOf<H>(go).empty())
            return go;
    }
    return nullptr;
}

// Calls each matching handler on this one object, without climbing. The result says whether there
// were handlers, not what they did, and a null object simply gives false.
template <class H, class F>
bool Execute(GameObject* go, const char* name, F call) {
    if (go == nullptr)
        return false;
    auto handlers = HandlersOf<H>(go);
    for (auto& [component, handler] : handlers) {
        H* h = handler;
        World::InvokeHook(component, name, [&] { call(*h); });
    }
    return !handlers.empty();
}

template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* start, const char* name, F call) {
    GameObject* target = HandlerObject<H>(start);
    Execute<H>(target, name, call);
    return target;
}

void Press(PointerState& s, Vector2 position) {
    PointerEventData& d = s.data;
    // Starts from fresh data so that nothing of the previous press, such as its dragging flag or
    // targets, carries over.
    d = PointerEventData{};
    d.position = d.pressPosition = position;
    d.eligibleForClick = true;
    std::vector<RaycastResult> hits = EventSystem::RaycastAll(position);
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
    d.pointerCurrentRaycast = hit;
    if (!hits.empty())
        d.pressEventCamera = hits.front().canvas->RenderCamera();
    s.pressed = true;
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        hit, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Without a pointer-down handler, the nearest click handler becomes the press target, so an
    // object that handles only clicks can still be clicked.
    if (pressed == nullptr)
        pressed = HandlerObject<IPointerClickHandler>(hit);
    // Both targets are stored after OnPointerDown has run, so that handler still sees them empty.
    d.pointerPress = pressed;
    d.pointerDrag = HandlerObject<IDragHandler>(hit);
}

void Drag(PointerState& s, Vector2 position) {
    PointerEventData& d = s.data;
    // The delta is the step since the last handled position, not the distance from the press; the
    // threshold below uses the press position instead.
    d.delta = position - d.position;
    d.position = position;
    GameObject* dragTarget = d.pointerDrag.Get();
    if (dragTarget == nullptr)
        return;
    // From a press at (100, 100), moving to (106, 107) is about 9.2 pixels and starts nothing,
    // while (106, 108) is exactly 10 and begins the drag. OnBeginDrag runs while dragging is still
    // false, and OnDrag can follow in the same call.
    if (!d.dragging &&
        Vector2::Distance(position, d.pressPosition) >= EventSystem::DRAG_THRESHOLD) {
        Execute<IBeginDragHandler>(dragTarget, "OnBeginDrag",
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // A drag that another object takes ends the press: no click follows.
        if (d.pointerPress.Get() != dragTarget) {
            Execute<IPointerUpHandler>(d.pointerPress.Get(), "OnPointerUp",
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            // Clearing the press target also keeps Release from sending a second OnPointerUp. When
            // one object takes both press and drag, this block is skipped and a click stays
            // possible.
            d.pointerPress = nullptr;
        }
    }
    if (d.dragging && (d.delta.x != 0.0f || d.delta.y != 0.0f))
        Execute<IDragHandler>(dragTarget, "OnDrag", [&](IDragHandler& h) { h.OnDrag(d); });
}

void Release(PointerState& s, Vector2 position) {
    PointerEventData& d = s.data;
    d.delta = position - d.position;
    d.position = position;
    // Cleared before any handler runs, so the press already counts as over during the calls below.
    s.pressed = false;
    std::vector<RaycastResult> hits = EventSystem::RaycastAll(position);
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
    d.pointerCurrentRaycast = hit;
    GameObject* pressed = d.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, "OnPointerUp",
                               [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // The order is up, click, end of drag. The click target is looked up after OnPointerUp, so a
    // click handler disabled by that call is no longer found. The click needs the release to lead
    // to the same object as the press: press on a button and let go beside it, and only
    // OnPointerUp arrives.
    GameObject* clickTarget = HandlerObject<IPointerClickHandler>(hit);
    if (pressed != nullptr && pressed == clickTarget && d.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, "OnPointerClick",
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging && d.pointerDrag.Get() != nullptr)
        Execute<IEndDragHandler>(d.pointerDrag.Get(), "OnEndDrag",
                                 [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
}

void Scroll(Vector2 position, float amount) {
    // Scrolling uses its own event data, so a wheel turn during a press leaves the press state
    // alone.
    PointerEventData d;
    d.position = position;
    d.scrollDelta = {0.0f, amount};
    GameObject* hit = EventSystem::RaycastTop(position);
    ExecuteHierarchy<IScrollHandler>(hit, "OnScroll", [&](IScrollHandler& h) { h.OnScroll(d); });
}

}  // namespace

// Brings the layout and element lists up to date first, so hits match the current scene and not
// the last drawn frame. Both loops then run backwards through the draw order, which puts what is
// drawn last at the front of the result.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) {
    UiSystem::UpdateCanvases(false);
    UiSystem::CollectElements();
    std::vector<RaycastResult> out;
    std::vector<Canvas*> canvases = UiSystem::CanvasesInDrawOrder();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        Matrix4x4 view = (*c)->ViewMatrix();
        const auto& elements = (*c)->Elements();
        for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
            Graphic* g = e->graphic;
            if (!e->blocksRaycasts || !g->raycastTarget || !g->IsActiveAndEnabled())
                continue;
            // The clip rectangle is in pixels like the point, so it is tested before the point is
            // converted to local space.
            if (e->clip && !e->clip->Contains(p))
                continue;
            // The product maps the graphic's local space to pixels, and its inverse takes the
            // pointer back. On an overlay, where the view is the identity, an unscaled, unrotated
            // graphic at (200, 100) sees the pixel (210, 105) as (10, 5).
            Matrix4x4 toLocal = (view * g->GetTransform()->LocalToWorldMatrix()).InverseAffine();
            if (g->HitTest(toLocal.MultiplyPoint({p.x, p.y, 0}).XY()))
                out.push_back({g->GetGameObject(), g, *c});
        }
    }
    return out;
}

GameObject* EventSystem::RaycastTop(Vector2 p) {
    auto hits = RaycastAll(p);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

bool EventSystem::IsPointerOverGameObject() {
    return RaycastTop(Input::MousePosition()) != nullptr;
}

// Any negative id means the mouse, not just -1.
bool EventSystem::IsPointerOverGameObject(int pointerId) {
    if (pointerId < 0)
        return IsPointerOverGameObject();
    std::optional<Touch> touch = Input::FindTouch(pointerId);
    return touch && RaycastTop(touch->position) != nullptr;
}

void EventSystem::Process() {
    PointerState& s = State();
    Vector2 position = Input::MousePosition();
    if (Input::GetMouseButtonDown(0))
        Press(s, position);
    // Press has just stored this position, so a new press does not also drag in the same call.
    if (s.pressed && position != s.data.position)
        Drag(s, position);
    // Also releases when the button is no longer held but no up event was seen, so a press cannot
    // stay stuck. A down and an up in the same frame run Press and then Release.
    if (s.pressed && (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0)))
        Release(s, position);
    if (Input::MouseScrollDelta() != 0.0f)
        Scroll(position, Input::MouseScrollDelta());
}

}  // namespace Engine
