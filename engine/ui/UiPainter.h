#pragma once
// Draws one graphic's geometry, given in its RectTransform's local units,
// into the pass: through the graphic's matrix to pixels, tinted by its
// colour, canvas groups and state, with its material's effects.
#include "engine/core/Math.h"
#include "engine/render/Shading.h"

namespace Engine {

class RenderContext;
class Texture;

class UiPainter {
public:
    UiPainter(RenderContext& context, const Matrix4x4& localToPixels, Color multiplier,
              Shade shade);

    // An axis-aligned rectangle of local space with its texture rectangle.
    void Rect(const Engine::Rect& local, const Engine::Rect& uv, const Texture* texture,
              Color color);
    // Corners bottom-left, top-left, top-right, bottom-right.
    void Quad(const Vector2 local[4], const Vector2 uv[4], const Texture* texture, Color color);
    // A convex polygon, fanned from its first point.
    void Polygon(const Vector2* local, const Vector2* uv, int count, const Texture* texture,
                 Color color);
    // Pixels one local unit spans (along local x).
    float PixelsPerUnit() const;
    const Matrix4x4& Matrix() const { return _matrix; }

private:
    RenderContext& _context;
    Matrix4x4 _matrix;
    Color _multiplier;
    Shade _shade;
};

}  // namespace Engine
