#pragma once
// Keeps the canvases in step with the screen and draws them: each frame,
// before drawing, every root canvas is sized and placed, its layout groups
// are rebuilt, the controls put on their state tints and every canvas
// collects the graphics it draws, in hierarchy order, with the alpha and
// clipping of the groups and masks above them.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Canvas;
class GameObject;
class RectTransform;
class RenderContext;
struct UiElement;

class UiSystem {
public:
    static void EnsureInstalled();

    static void PlaceCanvas(Canvas& canvas);
    static void UpdateCanvases(bool layout);
    static void CollectElements();
    static void DrawElements(const std::vector<UiElement>& elements, RenderContext& context);

    // Canvases that sort on their own, bottom first, with fresh elements.
    static std::vector<Canvas*> CanvasesInDrawOrder();

    // World (or overlay screen) to pixels for an object: its canvas's view,
    // else the main camera's.
    static Matrix4x4 ViewFor(const GameObject& object);
    // The rectangle's bounds on screen in pixels; empty when it has none.
    static std::optional<Rect> ScreenRect(const RectTransform& rect);
};

}  // namespace Engine
