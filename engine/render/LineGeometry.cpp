/*
 * Turns a polyline into one indexed triangle mesh. Each point yields a left and a right vertex,
 * pushed apart by Offset and passed through the view; neighbouring segments share these pairs, so
 * joints have no gaps.
 */
#include "engine/render/LineGeometry.h"

#include "engine/render/RenderContext.h"

namespace Engine::LineGeometry {
namespace {

// Turns the direction a quarter turn counter-clockwise: a segment along +x gives (0, 1), its left
// side.
Vector2 Normal(Vector2 a, Vector2 b) {
    Vector2 d = (b - a).Normalized();
    return {-d.y, d.x};
}

// Half-width offset at point i: the average of the neighbouring segments'
// normals, lengthened to keep the width at the joint (up to a limit).
Vector2 Offset(const std::vector<LinePoint>& p, size_t i, bool loop) {
    size_t n = p.size();
    bool hasPrev = i > 0 || loop;
    bool hasNext = i + 1 < n || loop;
    Vector2 prev = hasPrev ? Normal(p[(i + n - 1) % n].position, p[i].position) : Vector2();
    Vector2 next = hasNext ? Normal(p[i].position, p[(i + 1) % n].position) : Vector2();
    Vector2 normal = (prev + next).Normalized();
    // When the line doubles back on itself the two normals cancel out, so one segment's normal is
    // used alone.
    if (normal.SqrMagnitude() == 0.0f)
        normal = hasNext ? next : prev;
    float cosine = Vector2::Dot(normal, hasNext ? next : prev);
    // At a right-angle turn the cosine is about 0.707, so the offset grows by 1.414. Sharper
    // joints stop at 4 times, or the spike would grow without bound.
    float miter = cosine > 0.25f ? 1.0f / cosine : 4.0f;
    return normal * (p[i].width * 0.5f * miter);
}

}  // namespace

void Draw(RenderContext& context, const std::vector<LinePoint>& points, bool loop) {
    size_t n = points.size();
    if (n < 2)
        return;
    std::vector<Vertex> vertices;
    vertices.reserve(n * 2);
    const Matrix4x4& view = context.View();
    for (size_t i = 0; i < n; ++i) {
        Vector2 offset = Offset(points, i, loop);
        Vector2 left = view.MultiplyPoint(points[i].position + offset).XY();
        Vector2 right = view.MultiplyPoint(points[i].position - offset).XY();
        vertices.push_back({left, points[i].color, {0, 1}});
        vertices.push_back({right, points[i].color, {0, 0}});
    }
    std::vector<int> indices;
    size_t segments = loop ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        int a = static_cast<int>(s * 2);
        // The modulo lets a loop's last segment end at the first pair: with 4 points, segment 3
        // joins vertices 6 and 7 to 0 and 1.
        int b = static_cast<int>(((s + 1) % n) * 2);
        for (int i : {a, a + 1, b, b, a + 1, b + 1})
            indices.push_back(i);
    }
    context.Triangles(nullptr, BlendMode::Alpha, vertices.data(), static_cast<int>(vertices.size()),
                      indices.data(), static_cast<int>(indices.size()));
}

}  // namespace Engine::LineGeometry
