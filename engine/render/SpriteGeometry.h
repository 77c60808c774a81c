#pragma once
// The quad of a sprite in its object's space, and its texture coordinates.
#include "engine/core/Math.h"

namespace Engine {

class Sprite;

namespace SpriteGeometry {
// Bottom-left, top-left, top-right, bottom-right, in world units around the
// pivot; a flip mirrors about the pivot.
void LocalCorners(const Sprite& sprite, bool flipX, bool flipY, Vector2 out[4]);
// The same corners' texture coordinates (0..1, v up).
void Uvs(const Sprite& sprite, Vector2 out[4]);
// The sprite's sub-rectangle of its texture as 0..1 coordinates.
Rect UvRect(const Sprite& sprite);
}  // namespace SpriteGeometry

}  // namespace Engine
