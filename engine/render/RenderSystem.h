#pragma once
// Runs the frame's drawing. Before anything is drawn, the pre-draw steps
// run (canvas sizing and layout, trail points) in every back end; the null
// back end stops there. Then each camera, in order of depth, draws what it
// sees, sorted by key; overlay canvases draw last.
#include <functional>
#include <vector>

namespace Engine {

class Camera;
class Drawable;
class RenderContext;

class RenderSystem {
public:
    // Installs the frame hooks on the running runtime (once per runtime).
    static void EnsureInstalled();

    static void Register(Drawable* drawable);
    static void Unregister(Drawable* drawable);

    // Runs before every frame's drawing, in the order added; kept until the
    // runtime shuts down.
    static void AddPreDraw(const void* owner, std::function<void()> step);

    // The drawables of one pass in draw order: a camera's, or with null the
    // overlay pass. Tests read it to check order without pixels.
    static std::vector<Drawable*> DrawOrder(const Camera* camera);
    // Cameras in the order they draw.
    static std::vector<Camera*> CameraOrder();

    // The frame's drawing, as the draw hook runs it.
    static void RenderFrame();
    // The pre-draw steps alone (canvases and layout), also used on demand.
    static void RunPreDraw();
};

}  // namespace Engine
