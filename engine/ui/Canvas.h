#pragma once
// The root of a UI tree. A screen-space canvas sizes its rectangle to the
// screen (through its CanvasScaler) and places itself in front of its
// camera, so that canvas units map onto the view and UI objects can follow
// world objects by position. Canvases sort with world renderers by sorting
// layer and order; a nested canvas sorts on its own only with
// overrideSorting, and otherwise draws in its parent's place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class Graphic;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
bool TryParseEnumName(std::string_view name, RenderMode& out);

// A graphic as its canvas draws it this frame.
struct UiElement {
    Graphic* graphic = nullptr;
    float alpha = 1.0f;          // canvas groups above it
    bool blocksRaycasts = true;  // canvas groups above it
    std::optional<Rect> clip;    // masks above it, in pixels
};

class Canvas : public Component, public Drawable {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // The canvas whose place in the draw order this one takes.
    Canvas* SortingCanvas() const;
    // Pixels per canvas unit, from the root's scaler.
    float ScaleFactor() const;
    // The camera a screen-space canvas draws with; null draws as overlay.
    const Camera* RenderCamera() const;
    // World (for overlays: screen) to game-view pixels.
    Matrix4x4 ViewMatrix() const;

    static const std::vector<Canvas*>& AllCanvases();
    // Sizes and places every root canvas and lays out their trees now.
    static void ForceUpdateCanvases();

    DrawTarget Target() const override;
    SortKey Key() const override;
    const GameObject* Owner() const override { return GetGameObject(); }
    void Draw(RenderContext& context) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Filled by the UI system each frame: what this canvas draws, in order.
    std::vector<UiElement>& Elements() { return _elements; }

private:
    std::vector<UiElement> _elements;
};

}  // namespace Engine
