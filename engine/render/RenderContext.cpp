/*
 * Collects triangles into one pending batch and hands it to the graphics surface when something
 * that affects the whole batch changes. Quad, Fan and Triangles each call Prepare, which flushes
 * if needed, and then append vertices and indices. ShadedQuad builds on them, peeling off one
 * material effect at a time. Positions are already in pixels when they arrive, so BeginPass need
 * not flush and a batch can run across passes.
 */
#include "engine/render/RenderContext.h"

#include "engine/assets/Asset.h"
#include "engine/backend/Greyscale.h"
#include "engine/render/MaterialEffects.h"

namespace Engine {
namespace {
// A threshold, not a hard limit, as it is tested before appending. With quads alone the 2049th
// still joins a batch of 8192 vertices, and the 2050th starts a new one.
constexpr size_t FLUSH_VERTICES = 8192;
}

void RenderContext::BeginPass(const Camera* camera, const Matrix4x4& view) {
    _camera = camera;
    _view = view;
}

// Must run before a caller reads the vertex count as its index base, because a flush empties the
// buffers and the base restarts at 0.
void RenderContext::Prepare(const Texture* texture, BlendMode blend) {
    if (!_vertices.empty() &&
        (texture != _texture || blend != _blend || _vertices.size() > FLUSH_VERTICES))
        Flush();
    _texture = texture;
    _blend = blend;
}

void RenderContext::Quad(const Texture* texture, BlendMode blend, const Vector2 corners[4],
                         const Vector2 uvs[4], const Color colors[4]) {
    Prepare(texture, blend);
    int base = static_cast<int>(_vertices.size());
    for (int i = 0; i < 4; ++i)
        _vertices.push_back({corners[i], colors[i], uvs[i]});
    for (int i : {0, 1, 2, 0, 2, 3})
        _indices.push_back(base + i);
}

void RenderContext::Quad(const Texture* texture, BlendMode blend, const Vector2 corners[4],
                         const Vector2 uvs[4], Color color) {
    const Color colors[4] = {color, color, color, color};
    Quad(texture, blend, corners, uvs, colors);
}

void RenderContext::ShadedQuad(const Texture* texture, const Vector2 corners[4],
                               const Vector2 uvs[4], Color color, const Shade& shade) {
    // Each recursive call clears the effect it has handled, so the recursion ends. Wrapping comes
    // first, and each piece then goes through the other steps.
    if (shade.HasOffset()) {
        Shade unshifted = shade;
        unshifted.uvOffset = Vector2();
        for (const MaterialEffects::QuadPiece& piece :
             MaterialEffects::WrapPieces(corners, uvs, shade.uvOffset))
            ShadedQuad(texture, piece.corners, piece.uvs, color, unshifted);
        return;
    }
    // Greys the texture and the vertex colour but not the shade, so tint, flash, glow and shine
    // keep their hue. If no grey texture is available, the original is used.
    if (shade.grey) {
        Shade plain = shade;
        plain.grey = false;
        const Texture* grey = texture != nullptr ? _graphics.Greyscale(*texture) : nullptr;
        ShadedQuad(grey != nullptr ? grey : texture, corners, uvs, Grey::Of(color), plain);
        return;
    }
    Quad(texture, BlendMode::Alpha, corners, uvs, color * shade.tint);
    // Light over the sprite's own shape: its alpha limits the flash, the glow
    // and the shine.
    float alpha = color.a * shade.tint.a;
    Color c = shade.flashColor;
    Color g = shade.glowColor;
    float f = shade.flash * alpha;
    float k = shade.glow * alpha;
    // Flash and glow are summed into a single extra quad. At alpha 0.5 a flash of 0.6 adds 0.3 of
    // its colour.
    Color light(c.r * f + g.r * k, c.g * f + g.g * k, c.b * f + g.b * k, 1.0f);
    if (light.r > 0.0f || light.g > 0.0f || light.b > 0.0f)
        Quad(texture, BlendMode::Flash, corners, uvs, light);
    for (const std::vector<Vertex>& half :
         MaterialEffects::ShineBand(corners, uvs, shade, shade.shineGlow * alpha))
        Fan(texture, BlendMode::Flash, half.data(), static_cast<int>(half.size()));
}

void RenderContext::Fan(const Texture* texture, BlendMode blend, const Vertex* vertices,
                        int count) {
    if (count < 3)
        return;
    Prepare(texture, blend);
    int base = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices, vertices + count);
    // Five vertices give the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < count; ++i) {
        _indices.push_back(base);
        _indices.push_back(base + i);
        _indices.push_back(base + i + 1);
    }
}

// Indices count from the caller's first vertex and must lie within 0 to count - 1; they are
// shifted to the batch here.
void RenderContext::Triangles(const Texture* texture, BlendMode blend, const Vertex* vertices,
                              int count, const int* indices, int indexCount) {
    if (count <= 0 || indexCount <= 0)
        return;
    Prepare(texture, blend);
    int base = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices, vertices + count);
    for (int i = 0; i < indexCount; ++i)
        _indices.push_back(base + indices[i]);
}

void RenderContext::SetClip(const std::optional<Rect>& clip) {
    if (clip == _clip)
        return;
    // Pending triangles belong to the old clip, so they must go out before it changes.
    Flush();
    _clip = clip;
    _graphics.SetClipRect(_clip ? &*_clip : nullptr);
}

void RenderContext::Flush() {
    if (_vertices.empty())
        return;
    _triangles += _indices.size() / 3;
    _graphics.DrawTriangles(_texture, _vertices.data(), static_cast<int>(_vertices.size()),
                            _indices.data(), static_cast<int>(_indices.size()), _blend);
    _vertices.clear();
    _indices.clear();
}

}  // namespace Engine
