#pragma once
// The world-space shape of a collider as its transform places it: a box or
// a circle. Scale, mirroring and parent transforms are taken from the
// transform's matrix, so a model mirrored by a negative x scale, or
// flattened by a zero z scale, still gives a sound 2D shape. A shape that
// cannot take part (a size or radius that is not positive, a position that
// is not a number) is invalid and says why.
#include <string>

#include "engine/core/Math.h"

namespace Engine {

class Transform;

enum class ColliderShapeKind { Box, Circle };

struct ColliderGeometry {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    Vector2 center;
    float angle = 0.0f;             // radians, counter-clockwise
    Vector2 axis{1, 0};             // the box's x axis: (cos angle, sin angle)
    Vector2 halfExtents;            // boxes
    float radius = 0.0f;            // circles
    const char* problem = nullptr;  // why the shape is invalid; null when valid

    bool Valid() const { return problem == nullptr; }
    // Inclusive of the outline; false for an invalid shape.
    bool Contains(Vector2 point) const;
    // Whether the two shapes share a point (touching counts); exact for
    // turned boxes and circles.
    bool Overlaps(const ColliderGeometry& other) const;
    // The smallest upright rectangle around the shape, and its half size.
    Rect Bounds() const;
    Vector2 HalfBounds() const;
    bool SameShape(const ColliderGeometry& other) const;
    bool SamePose(const ColliderGeometry& other) const;
};

ColliderGeometry BoxGeometry(const Transform& transform, Vector2 offset, Vector2 size);
// Shapes given in world space directly (queries); `angle` in radians.
ColliderGeometry BoxGeometry(Vector2 center, Vector2 size, float angle);
ColliderGeometry CircleGeometry(Vector2 center, float radius);
ColliderGeometry CircleGeometry(const Transform& transform, Vector2 offset, float radius);

}  // namespace Engine
