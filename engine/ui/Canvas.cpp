/*
 * Works out which canvas above a given one supplies its scale, camera and draw order, and keeps
 * the list of enabled canvases. RootCanvas walks up the parents, and ScaleFactor, RenderCamera and
 * Target read the render mode through it, so a nested canvas's own renderMode and worldCamera are
 * not consulted there. OnEnable enters a canvas in the shared registry and the render system, and
 * OnDisable takes it out of both. Draw passes on the element list filled beforehand, and only for
 * a canvas that is its own sorting canvas.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

// Matches names exactly, including case; an unknown name returns false and leaves out as it was.
bool TryParseEnumName(std::string_view name, RenderMode& out) {
    if (name == "ScreenSpaceOverlay")
        out = RenderMode::ScreenSpaceOverlay;
    else if (name == "ScreenSpaceCamera")
        out = RenderMode::ScreenSpaceCamera;
    else if (name == "WorldSpace")
        out = RenderMode::WorldSpace;
    else
        return false;
    return true;
}

ZEMBRANT_REGISTER_COMPONENT(Canvas, "Canvas", r.Field("renderMode", &Canvas::renderMode),
                            r.Field("worldCamera", &Canvas::worldCamera),
                            r.Field("planeDistance", &Canvas::planeDistance),
                            r.Field("sortingLayerName", &Canvas::sortingLayerName),
                            r.Field("sortingOrder", &Canvas::sortingOrder),
                            r.Field("overrideSorting", &Canvas::overrideSorting));

// Walks to the very top instead of stopping at the first hit, so the outermost enabled canvas
// wins. Disabled canvases are skipped, and with none enabled above, the result is this canvas,
// even if it is disabled itself.
Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (GameObject* go = GetGameObject()->Parent(); go != nullptr; go = go->Parent()) {
        Canvas* c = go->GetComponent<Canvas>();
        if (c != nullptr && c->Enabled())
            root = c;
    }
    return root;
}

bool Canvas::IsRootCanvas() const {
    return RootCanvas() == this;
}

Canvas* Canvas::SortingCanvas() const {
    for (GameObject* go = GetGameObject(); go != nullptr; go = go->Parent()) {
        Canvas* c = go->GetComponent<Canvas>();
        if (c == nullptr || !c->Enabled())
            continue;
        // The root ends the walk even without overrideSorting, since there is no enabled canvas
        // above it to sort with.
        if (c->overrideSorting || c->IsRootCanvas())
            return c;
    }
    return const_cast<Canvas*>(this);
}

float Canvas::ScaleFactor() const {
    Canvas* root = RootCanvas();
    if (root->renderMode == RenderMode::WorldSpace)
        return 1.0f;
    const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    return scaler != nullptr && scaler->Enabled() ? scaler->ComputeScale(screen) : 1.0f;
}

const Camera* Canvas::RenderCamera() const {
    Canvas* root = RootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay)
        return nullptr;
    const Camera* camera = root->worldCamera.Get();
    if (camera != nullptr && camera->IsActiveAndEnabled())
        return camera;
    // A world-space canvas can borrow the main camera, but a camera-space one without a usable
    // camera gets null, which Target turns into an overlay.
    return root->renderMode == RenderMode::WorldSpace ? Camera::Main() : nullptr;
}

Matrix4x4 Canvas::ViewMatrix() const {
    const Camera* camera = RenderCamera();
    return camera != nullptr ? camera->WorldToScreenMatrix() : Matrix4x4::Identity();
}

DrawTarget Canvas::Target() const {
    Canvas* root = RootCanvas();
    const Camera* camera = RenderCamera();
    if (root->renderMode == RenderMode::WorldSpace)
        return {DrawSpace::World, nullptr};
    if (camera == nullptr)
        return {DrawSpace::Overlay, nullptr};
    return {DrawSpace::CameraScreen, camera};
}

// Reads this canvas's own layer and order, not those of its sorting canvas, and fills only the
// first level of the key.
SortKey Canvas::Key() const {
    SortKey key;
    SortLevel& level = key.levels[0];
    level.layer = SortingLayer::IndexOf(sortingLayerName);
    level.order = sortingOrder;
    level.kind = 1;
    level.seq = InstanceId();
    return key;
}

// This is the live list, so enabling or disabling a canvas while looping over it changes the
// vector under the loop.
const std::vector<Canvas*>& Canvas::AllCanvases() {
    return Registry();
}

void Canvas::ForceUpdateCanvases() {
    UiSystem::UpdateCanvases(true);
}

void Canvas::Awake() {
    if (GetRectTransform() == nullptr)
        GetGameObject()->Attach(std::make_unique<RectTransform>());
}

void Canvas::OnEnable() {
    UiSystem::EnsureInstalled();
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end())
        all.push_back(this);
    RenderSystem::Register(this);
    UiSystem::PlaceCanvas(*this);
}

void Canvas::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    RenderSystem::Unregister(this);
    // The elements hold raw Graphic pointers, so they are dropped here and not kept while the
    // canvas is off.
    _elements.clear();
}

void Canvas::Draw(RenderContext& context) {
    // Only canvases that sort on their own are drawn; the others' graphics
    // are in their sorting canvas's list.
    if (SortingCanvas() != this)
        return;
    UiSystem::DrawElements(_elements, context);
}

}  // namespace Engine
