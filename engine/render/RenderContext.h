#pragma once
// What a drawable draws with during one pass: the graphics surface, the
// world-to-pixels matrix of the pass, and batching. Consecutive triangles
// with the same texture, blend and clip reach the back end as one call.
#include <optional>
#include <vector>

#include "engine/backend/Graphics.h"
#include "engine/core/Math.h"
#include "engine/render/Shading.h"

namespace Engine {

class Camera;

class RenderContext {
public:
    explicit RenderContext(Graphics& graphics) : _graphics(graphics) {}
    ~RenderContext() { Flush(); }
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    Graphics& GetGraphics() { return _graphics; }
    // World (or, in the overlay pass, screen) to game-view pixels.
    const Matrix4x4& View() const { return _view; }
    const Camera* PassCamera() const { return _camera; }
    void BeginPass(const Camera* camera, const Matrix4x4& view);

    // Corners in pixels: bottom-left, top-left, top-right, bottom-right.
    void Quad(const Texture* texture, BlendMode blend, const Vector2 corners[4],
              const Vector2 uvs[4], const Color colors[4]);
    void Quad(const Texture* texture, BlendMode blend, const Vector2 corners[4],
              const Vector2 uvs[4], Color color);
    // A quad drawn with a material's effects: read at its wrapped texture
    // offset, tinted, then lit by the flash, glow and shine passes.
    void ShadedQuad(const Texture* texture, const Vector2 corners[4], const Vector2 uvs[4],
                    Color color, const Shade& shade);
    // A triangle fan around vertex 0.
    void Fan(const Texture* texture, BlendMode blend, const Vertex* vertices, int count);
    void Triangles(const Texture* texture, BlendMode blend, const Vertex* vertices, int count,
                   const int* indices, int indexCount);

    void SetClip(const std::optional<Rect>& clip);
    void Flush();

    // Triangles handed to the back end this frame (for tests and benchmarks).
    size_t TriangleCount() const { return _triangles; }

private:
    void Prepare(const Texture* texture, BlendMode blend);

    Graphics& _graphics;
    Matrix4x4 _view;
    const Camera* _camera = nullptr;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    const Texture* _texture = nullptr;
    BlendMode _blend = BlendMode::Alpha;
    std::optional<Rect> _clip;
    size_t _triangles = 0;
};

}  // namespace Engine
