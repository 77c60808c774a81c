#pragma once
// Geometry of the material effects that need more than a tint: a texture
// offset that wraps round (the quad cut where the texture repeats) and the
// shine band (the quad clipped to the band, lit most at its middle). Both
// work on quads whose texture coordinates run along their edges, as every
// sprite and image quad does; others are drawn without wrapping.
#include <vector>

#include "engine/backend/Graphics.h"
#include "engine/core/Math.h"
#include "engine/render/Shading.h"

namespace Engine::MaterialEffects {

// One quad, corners bottom-left, top-left, top-right, bottom-right.
struct QuadPiece {
    Vector2 corners[4];
    Vector2 uvs[4];
};

// The quad read at uv + offset, cut into pieces that each read the texture
// once (without wrapping), in order from the bottom-left.
std::vector<QuadPiece> WrapPieces(const Vector2 corners[4], const Vector2 uvs[4], Vector2 offset);

// The two halves of the shine band over the quad as convex polygons (empty
// where the band misses it), in additive colours up to `strength`.
std::vector<std::vector<Vertex>> ShineBand(const Vector2 corners[4], const Vector2 uvs[4],
                                           const Shade& shade, float strength);

}  // namespace Engine::MaterialEffects
