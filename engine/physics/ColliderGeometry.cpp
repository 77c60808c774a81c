/*
 * Turns transforms and sizes into world-space boxes and circles and tests them against points and
 * each other. The builders never fail outright: they record the first thing wrong in `problem`,
 * and Contains and Overlaps then answer false. Box tests work in the box's own axes, so rotation
 * needs no special case. HalfBounds and Bounds do not check validity; callers ask Valid first.
 */
#include "engine/physics/ColliderGeometry.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Far beyond any field; the physics library's tree does not cope with more.
constexpr float MAX_COORDINATE = 1.0e7f;

// False for NaN and infinity as well as for magnitudes of ten million and more.
bool Finite(float v) {
    return std::isfinite(v) && std::fabs(v) < MAX_COORDINATE;
}

struct Frame {
    Vector2 center;
    Vector2 xAxis;  // the transform's x axis in the world, scaled
    Vector2 yAxis;
};

Frame FrameOf(const Transform& transform, Vector2 offset) {
    Matrix4x4 m = transform.LocalToWorldMatrix();
    // The offset goes through as a point and picks up the translation; the axes go through as
    // vectors and carry rotation and scale alone.
    return {m.MultiplyPoint({offset.x, offset.y, 0.0f}).XY(),
            m.MultiplyVector({1.0f, 0.0f, 0.0f}).XY(), m.MultiplyVector({0.0f, 1.0f, 0.0f}).XY()};
}

const char* PoseProblem(const Frame& f) {
    if (!Finite(f.center.x) || !Finite(f.center.y))
        return "its position is not a number within the field";
    if (!Finite(f.xAxis.x) || !Finite(f.xAxis.y) || !Finite(f.yAxis.x) || !Finite(f.yAxis.y))
        return "its transform's rotation or scale is not a number";
    return nullptr;
}

// The shape's place; what is wrong with it when it has none.
ColliderGeometry Placed(ColliderShapeKind kind, const Frame& f) {
    ColliderGeometry g;
    g.kind = kind;
    g.center = f.center;
    g.problem = PoseProblem(f);
    return g;
}

// A size of its own that is not positive, or one that the scale takes away.
const char* SizeProblem(bool ownSizeValid, bool scaledSizeValid, const char* own) {
    // The shape's own size is judged first, so the scale is blamed only when the size itself is
    // fine.
    if (!ownSizeValid)
        return own;
    return scaledSizeValid ? nullptr : "its transform's scale is zero";
}

}  // namespace

ColliderGeometry BoxGeometry(const Transform& transform, Vector2 offset, Vector2 size) {
    Frame f = FrameOf(transform, offset);
    ColliderGeometry g = Placed(ColliderShapeKind::Box, f);
    if (g.problem != nullptr)
        return g;
    g.angle = std::atan2(f.xAxis.y, f.xAxis.x);
    g.axis = {std::cos(g.angle), std::sin(g.angle)};
    // Axis lengths carry the scale, so a mirrored transform still gives positive extents. Size (2,
    // 1) under scale (3, 1) yields (3, 0.5).
    g.halfExtents = {f.xAxis.Magnitude() * size.x * 0.5f, f.yAxis.Magnitude() * size.y * 0.5f};
    g.problem =
        SizeProblem(size.x > 0.0f && size.y > 0.0f && Finite(size.x) && Finite(size.y),
                    g.halfExtents.x > 0.0f && g.halfExtents.y > 0.0f, "its size is not positive");
    return g;
}

ColliderGeometry CircleGeometry(const Transform& transform, Vector2 offset, float radius) {
    Frame f = FrameOf(transform, offset);
    ColliderGeometry g = Placed(ColliderShapeKind::Circle, f);
    if (g.problem != nullptr)
        return g;
    // A circle stays a circle under uneven scale: radius 0.5 with scale (2, 3) becomes 1.5.
    g.radius = radius * std::max(f.xAxis.Magnitude(), f.yAxis.Magnitude());
    g.problem =
        SizeProblem(radius > 0.0f && Finite(radius), g.radius > 0.0f, "its radius is not positive");
    return g;
}

// Takes a pose already in world space, so there is no scale to apply or to blame.
ColliderGeometry BoxGeometry(Vector2 center, Vector2 size, float angle) {
    ColliderGeometry g;
    g.kind = ColliderShapeKind::Box;
    g.center = center;
    g.angle = angle;
    g.axis = {std::cos(angle), std::sin(angle)};
    g.halfExtents = size * 0.5f;
    bool finite = Finite(center.x) && Finite(center.y) && Finite(size.x) && Finite(size.y) &&
                  std::isfinite(angle);
    if (!finite)
        g.problem = "its position or size is not a number";
    else if (!(size.x > 0.0f) || !(size.y > 0.0f))
        g.problem = "its size is not positive";
    return g;
}

ColliderGeometry CircleGeometry(Vector2 center, float radius) {
    ColliderGeometry g;
    g.kind = ColliderShapeKind::Circle;
    g.center = center;
    g.radius = radius;
    if (!Finite(center.x) || !Finite(center.y) || !Finite(radius))
        g.problem = "its position or radius is not a number";
    else if (!(radius >= 0.0f))
        g.problem = "its radius is negative";
    return g;
}

namespace {

struct Axes {
    Vector2 x;
    Vector2 y;
};

Axes AxesOf(const ColliderGeometry& g) {
    // `axis` has unit length, and its quarter turn gives the box's y axis: (1, 0) leads to (0, 1).
    return {g.axis, {-g.axis.y, g.axis.x}};
}

// The point of the box nearest to `p`, in the box's own frame, less `p`.
Vector2 BoxToPoint(const ColliderGeometry& box, Vector2 p) {
    Axes a = AxesOf(box);
    Vector2 d = p - box.center;
    Vector2 local{Vector2::Dot(d, a.x), Vector2::Dot(d, a.y)};
    // Clamping leaves a point inside the box unchanged, so the difference is exactly zero there.
    // With half extents (1, 1), local (3, 0.5) gives (2, 0).
    Vector2 nearest{Mathf::Clamp(local.x, -box.halfExtents.x, box.halfExtents.x),
                    Mathf::Clamp(local.y, -box.halfExtents.y, box.halfExtents.y)};
    return local - nearest;
}

// Half the length of the box's shadow on `axis`: half extents (2, 1) on a diagonal unit axis give
// about 2.12.
float Reach(const ColliderGeometry& box, const Axes& a, Vector2 axis) {
    return box.halfExtents.x * std::fabs(Vector2::Dot(a.x, axis)) +
           box.halfExtents.y * std::fabs(Vector2::Dot(a.y, axis));
}

// Separating axes: two boxes meet unless one of their four edge normals parts them.
bool BoxesMeet(const ColliderGeometry& p, const ColliderGeometry& q) {
    Axes a = AxesOf(p);
    Axes b = AxesOf(q);
    Vector2 d = q.center - p.center;
    for (Vector2 axis : {a.x, a.y, b.x, b.y}) {
        // Strictly greater, so touching counts as meeting: two unrotated 2 by 2 boxes with centres
        // 2 apart compare 2 with 1 + 1 and are not parted.
        if (std::fabs(Vector2::Dot(d, axis)) > Reach(p, a, axis) + Reach(q, b, axis))
            return false;
    }
    return true;
}

}  // namespace

bool ColliderGeometry::Contains(Vector2 point) const {
    if (!Valid())
        return false;
    if (kind == ColliderShapeKind::Circle)
        return (point - center).SqrMagnitude() <= radius * radius;
    // Points on the edge are inside, as they are for the circle above.
    return BoxToPoint(*this, point) == Vector2::Zero();
}

bool ColliderGeometry::Overlaps(const ColliderGeometry& other) const {
    if (!Valid() || !other.Valid())
        return false;
    bool circle = kind == ColliderShapeKind::Circle;
    bool otherCircle = other.kind == ColliderShapeKind::Circle;
    if (circle && otherCircle) {
        float reach = radius + other.radius;
        return (center - other.center).SqrMagnitude() <= reach * reach;
    }
    if (circle || otherCircle) {
        const ColliderGeometry& box = circle ? other : *this;
        const ColliderGeometry& round = circle ? *this : other;
        // The circle meets the box when the box's nearest point lies within its radius; a centre
        // inside the box gives distance 0.
        return BoxToPoint(box, round.center).SqrMagnitude() <= round.radius * round.radius;
    }
    return BoxesMeet(*this, other);
}

Vector2 ColliderGeometry::HalfBounds() const {
    if (kind == ColliderShapeKind::Circle)
        return {radius, radius};
    float c = std::fabs(axis.x);
    float s = std::fabs(axis.y);
    // Half extents (2, 1) turned by a quarter become (1, 2); angles between give the smallest
    // upright box around the turned one.
    return {halfExtents.x * c + halfExtents.y * s, halfExtents.x * s + halfExtents.y * c};
}

Rect ColliderGeometry::Bounds() const {
    Vector2 half = HalfBounds();
    return Rect(center - half, half * 2.0f);
}

bool ColliderGeometry::SameShape(const ColliderGeometry& other) const {
    // Compared exactly, without tolerance, so the slightest resize counts as another shape.
    return kind == other.kind && halfExtents == other.halfExtents && radius == other.radius;
}

bool ColliderGeometry::SamePose(const ColliderGeometry& other) const {
    // Also exact, and angles are not wrapped: a full turn more is a different pose.
    return center == other.center && angle == other.angle;
}

}  // namespace Engine
