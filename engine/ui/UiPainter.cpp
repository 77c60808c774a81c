/*
 * Carries a graphic's local corners through its matrix to pixels and submits them to the render
 * context in the multiplied colour. Rect goes through Quad, while Polygon builds its own vertices.
 */
#include "engine/ui/UiPainter.h"

#include <vector>

#include "engine/render/RenderContext.h"

namespace Engine {

UiPainter::UiPainter(RenderContext& context, const Matrix4x4& localToPixels, Color multiplier,
                     Shade shade)
    : _context(context), _matrix(localToPixels), _multiplier(multiplier), _shade(shade) {}

void UiPainter::Rect(const Engine::Rect& r, const Engine::Rect& uv, const Texture* texture,
                     Color color) {
    // Corners and texture coordinates run in the same order and are matched by index.
    const Vector2 local[4] = {
        {r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
    const Vector2 uvs[4] = {{uv.XMin(), uv.YMin()},
                            {uv.XMin(), uv.YMax()},
                            {uv.XMax(), uv.YMax()},
                            {uv.XMax(), uv.YMin()}};
    Quad(local, uvs, texture, color);
}

void UiPainter::Quad(const Vector2 local[4], const Vector2 uv[4], const Texture* texture,
                     Color color) {
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = _matrix.MultiplyPoint(local[i]).XY();
    _context.ShadedQuad(texture, corners, uv, color * _multiplier, _shade);
}

void UiPainter::Polygon(const Vector2* local, const Vector2* uv, int count, const Texture* texture,
                        Color color) {
    if (count < 3)
        return;
    // Fan takes no shade, so the tint is multiplied in here and the rest of the shade does not
    // reach polygons.
    Color c = color * _multiplier * _shade.tint;
    std::vector<Vertex> vertices(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        vertices[static_cast<size_t>(i)] = {_matrix.MultiplyPoint(local[i]).XY(), c, uv[i]};
    _context.Fan(texture, BlendMode::Alpha, vertices.data(), count);
}

float UiPainter::PixelsPerUnit() const {
    // A direction ignores the matrix's translation, which leaves the scale: x scaled by 2 and y by
    // 3 gives 2.
    Vector3 x = _matrix.MultiplyVector({1, 0, 0});
    return x.Magnitude();
}

}  // namespace Engine
