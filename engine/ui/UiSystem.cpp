/*
 * Gathers what each canvas draws and later paints it. Before drawing, PreDraw places and lays out
 * the root canvases, applies the tints, then has CollectElements walk the active roots; alpha,
 * raycast blocking and clip pass down the tree and end up in the canvases' element lists.
 * DrawElements paints such a list in order. EnsureInstalled hooks PreDraw into rendering and event
 * processing into the input phase.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shading.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiPainter.h"

namespace Engine {
namespace {

struct UiState {
    bool installed = false;
};

UiState& State() {
    static UiState state;
    return state;
}

// Copied at each level of Walk, so a group or mask affects its own object and descendants but not
// its siblings.
struct WalkState {
    float alpha = 1.0f;
    bool blocks = true;
    std::optional<Rect> clip;
    Canvas* unit = nullptr;
};

std::optional<Rect> Bounds(const RectTransform& rt, const Matrix4x4& view) {
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    Vector2 lo(1e30f, 1e30f);
    Vector2 hi(-1e30f, -1e30f);
    for (Vector3 c : corners) {
        Vector2 p = view.MultiplyPoint(c).XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect(lo, hi - lo);
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a)
        return b;
    float x0 = std::max(a->XMin(), b.XMin());
    float y0 = std::max(a->YMin(), b.YMin());
    // Clamped to the start so that rectangles that do not meet give size zero, not a negative one:
    // 0..10 and 20..30 give 20..20.
    float x1 = std::max(x0, std::min(a->XMax(), b.XMax()));
    float y1 = std::max(y0, std::min(a->YMax(), b.YMax()));
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void ApplyGroups(const GameObject& go, WalkState& st) {
    for (const CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
        if (!g->Enabled())
            continue;
        // A group of alpha 0.5 under another of 0.5 gives 0.25, or 0.5 when it ignores its
        // parents.
        if (g->ignoreParentGroups) {
            st.alpha = g->alpha;
            st.blocks = g->blocksRaycasts;
        } else {
            st.alpha *= g->alpha;
            st.blocks = st.blocks && g->blocksRaycasts;
        }
    }
}

void Walk(const GameObject& go, WalkState st, const Matrix4x4& view, bool isRoot) {
    if (!go.ActiveSelf())
        return;
    ApplyGroups(go, st);
    if (!isRoot) {
        Canvas* nested = go.GetComponent<Canvas>();
        // From here down graphics go into the nested canvas's list, but keep the alpha and clip
        // gathered above it.
        if (nested != nullptr && nested->Enabled() && nested->overrideSorting)
            st.unit = nested;
    }
    const RectMask2D* mask = go.GetComponent<RectMask2D>();
    if (mask != nullptr && mask->Enabled() && go.GetRectTransform() != nullptr)
        st.clip = Intersect(st.clip, *Bounds(*go.GetRectTransform(), view));
    // An object's own graphics are listed before its children's, so the children paint over them.
    // A mask on the same object already clips them.
    for (Graphic* g : go.GetComponents<Graphic>()) {
        if (g->Enabled())
            st.unit->Elements().push_back({g, st.alpha, st.blocks, st.clip});
    }
    for (size_t i = 0, n = go.ChildObjectCount(); i < n; ++i)
        Walk(*go.ChildObject(i), st, view, false);
}

void SetWorldPose(Transform& t, Vector3 position, Quaternion rotation, float scale) {
    t.SetPosition(position);
    t.SetRotation(rotation);
    Vector3 parent = t.Parent() != nullptr ? t.Parent()->LossyScale() : Vector3::One();
    // The local scale must undo the parent's: a world scale of 2 under a parent scaled by 4 needs
    // 0.5. A parent scale of zero is skipped to avoid dividing by it.
    auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
    t.SetLocalScale({div(scale, parent.x), div(scale, parent.y), div(1.0f, parent.z)});
}

void PreDraw() {
    // Placement and layout come first because CollectElements takes its clip rectangles from the
    // corners they settle.
    UiSystem::UpdateCanvases(true);
    Selectable::ApplyAllTints();
    UiSystem::CollectElements();
}

}  // namespace

void UiSystem::EnsureInstalled() {
    auto& s = State();
    RenderSystem::EnsureInstalled();
    // Before the runtime is up the flag stays false, so a later call can finish the installation.
    if (s.installed || !Runtime::IsInitialized())
        return;
    s.installed = true;
    StaticReset::Register("Engine.UiSystem", [] { State().installed = false; });
    RenderSystem::AddPreDraw(&State(), PreDraw);
    Runtime::AddPhaseHook(FramePhase::Input, [] { EventSystem::Process(); });
}

void UiSystem::PlaceCanvas(Canvas& canvas) {
    RectTransform* rt = canvas.GetRectTransform();
    if (rt == nullptr || !canvas.IsRootCanvas() || canvas.renderMode == RenderMode::WorldSpace)
        return;
    Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    float scale = std::max(canvas.ScaleFactor(), 1e-4f);
    rt->SetPivot({0.5f, 0.5f});
    // A 1920 by 1080 screen at factor 2 gives a 960 by 540 canvas, which the scale of 2 spreads
    // over the whole screen again.
    rt->SetDrivenSize(screen / scale);
    const Camera* camera = canvas.RenderCamera();
    if (camera == nullptr) {
        SetWorldPose(*rt, {screen.x * 0.5f, screen.y * 0.5f, 0.0f}, Quaternion::Identity(), scale);
        return;
    }
    const Transform* ct = camera->GetTransform();
    // The camera shows twice orthographicSize in height, so a size of 5 on a 1080-pixel screen
    // gives 108 pixels per unit.
    float pixelsPerUnit =
        camera->orthographicSize > 0 ? screen.y / (2.0f * camera->orthographicSize) : 1.0f;
    Vector3 forward = ct->Rotation() * Vector3::Forward();
    SetWorldPose(*rt, ct->Position() + forward * canvas.planeDistance, ct->Rotation(),
                 scale / pixelsPerUnit);
}

void UiSystem::UpdateCanvases(bool layout) {
    auto canvases = Canvas::AllCanvases();
    for (Canvas* c : canvases) {
        if (!c->IsRootCanvas())
            continue;
        PlaceCanvas(*c);
        if (layout && c->GetRectTransform() != nullptr)
            LayoutRebuilder::RebuildTree(*c->GetRectTransform());
    }
}

void UiSystem::CollectElements() {
    // The lists are emptied before any walk, as walking a root also fills the lists of nested
    // canvases; clearing inside the next loop could wipe those.
    for (Canvas* c : Canvas::AllCanvases())
        c->Elements().clear();
    for (Canvas* c : Canvas::AllCanvases()) {
        if (!c->IsRootCanvas() || !c->IsActiveAndEnabled())
            continue;
        WalkState st;
        st.unit = c;
        Walk(*c->GetGameObject(), st, c->ViewMatrix(), true);
    }
}

void UiSystem::DrawElements(const std::vector<UiElement>& elements, RenderContext& context) {
    for (const UiElement& e : elements) {
        Graphic* g = e.graphic;
        float alpha = e.alpha * g->Visibility();
        if (alpha <= 0.0f)
            continue;
        context.SetClip(e.clip);
        Matrix4x4 m = context.View() * g->GetTransform()->LocalToWorldMatrix();
        Color multiplier = g->StateTint();
        multiplier.a *= alpha;
        UiPainter painter(context, m, multiplier, Shading::Resolve(g->material.get(), nullptr));
        g->Populate(painter);
    }
    // Otherwise the last element's clip would still apply to what is drawn next.
    context.SetClip(std::nullopt);
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() {
    std::vector<Canvas*> out;
    auto add = [&](const Camera* camera) {
        for (Drawable* d : RenderSystem::DrawOrder(camera)) {
            auto* c = dynamic_cast<Canvas*>(d);
            if (c == nullptr || c->SortingCanvas() != c)
                continue;
            // A canvas listed for several cameras keeps only its last place: X, Y from one and X
            // from the next give Y, X.
            out.erase(std::remove(out.begin(), out.end(), c), out.end());
            out.push_back(c);
        }
    };
    for (Camera* camera : RenderSystem::CameraOrder())
        add(camera);
    // Canvases listed without a camera go last, so they end up on top.
    add(nullptr);
    return out;
}

Matrix4x4 UiSystem::ViewFor(const GameObject& object) {
    if (const Canvas* canvas = object.GetComponentInParent<Canvas>())
        return canvas->ViewMatrix();
    const Camera* main = Camera::Main();
    return main != nullptr ? main->WorldToScreenMatrix() : Matrix4x4::Identity();
}

std::optional<Rect> UiSystem::ScreenRect(const RectTransform& rect) {
    return Bounds(rect, ViewFor(*rect.GetGameObject()));
}

}  // namespace Engine
