#pragma once
// The shapes an image draws, in local units: plain, nine-slice and filled.
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct ImagePatch {
    Rect local;
    Rect uv;
};

namespace ImageGeometry {
// Nine patches (fewer where a border is zero). Borders are left, bottom,
// right, top in local units, shrunk to fit when the rectangle is smaller.
std::vector<ImagePatch> Sliced(const Rect& local, const Rect& uv, const float border[4],
                               const float uvBorder[4], bool fillCenter);
// The part of `area` a linear fill shows.
Rect LinearFill(const Rect& area, bool vertical, int origin, float amount);
// Keeps the part of each patch inside `clip`, texture coordinates following.
std::vector<ImagePatch> Clip(const std::vector<ImagePatch>& patches, const Rect& clip);
// A radial wipe around the centre: a fan of points (centre first) in local
// units, empty for amount <= 0.
std::vector<Vector2> Radial360(const Rect& local, int origin, bool clockwise, float amount);
// Texture coordinates of a local point by the rectangle's mapping.
Vector2 UvOf(Vector2 local, const Rect& area, const Rect& uv);
// The largest rectangle of the sprite's aspect centred in `area`.
Rect PreserveAspect(const Rect& area, Vector2 spriteSize);
}  // namespace ImageGeometry

}  // namespace Engine
