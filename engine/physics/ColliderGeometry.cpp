#include "engine/physics/ColliderGeometry.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Far beyond any field; the physics library's tree does not cope with more.
constexpr float MAX_COORDINATE = 1.0e7f;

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

}  // namespace

ColliderGeometry BoxGeometry(const Transform& transform, Vector2 offset, Vector2 size) {
    ColliderGeometry g;
    g.kind = ColliderShapeKind::Box;
    Frame f = FrameOf(transform, offset);
    g.center = f.center;
    g.problem = PoseProblem(f);
    if (g.problem != nullptr)
        return g;
    g.angle = std::atan2(f.xAxis.y, f.xAxis.x);
    g.halfExtents = {f.xAxis.Magnitude() * size.x * 0.5f, f.yAxis.Magnitude() * size.y * 0.5f};
    if (!(size.x > 0.0f) || !(size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y))
        g.problem = "its size is not positive";
    else if (!(g.halfExtents.x > 0.0f) || !(g.halfExtents.y > 0.0f))
        g.problem = "its transform's scale is zero";
    return g;
}

ColliderGeometry CircleGeometry(const Transform& transform, Vector2 offset, float radius) {
    ColliderGeometry g;
    g.kind = ColliderShapeKind::Circle;
    Frame f = FrameOf(transform, offset);
    g.center = f.center;
    g.problem = PoseProblem(f);
    if (g.problem != nullptr)
        return g;
    g.radius = radius * std::max(f.xAxis.Magnitude(), f.yAxis.Magnitude());
    if (!(radius > 0.0f) || !std::isfinite(radius))
        g.problem = "its radius is not positive";
    else if (!(g.radius > 0.0f))
        g.problem = "its transform's scale is zero";
    return g;
}

bool ColliderGeometry::Contains(Vector2 point) const {
    if (!Valid())
        return false;
    Vector2 d = point - center;
    if (kind == ColliderShapeKind::Circle)
        return d.SqrMagnitude() <= radius * radius;
    float c = std::cos(angle);
    float s = std::sin(angle);
    float localX = d.x * c + d.y * s;
    float localY = -d.x * s + d.y * c;
    return std::fabs(localX) <= halfExtents.x && std::fabs(localY) <= halfExtents.y;
}

Rect ColliderGeometry::Bounds() const {
    Vector2 half;
    if (kind == ColliderShapeKind::Circle) {
        half = {radius, radius};
    } else {
        float c = std::fabs(std::cos(angle));
        float s = std::fabs(std::sin(angle));
        half = {halfExtents.x * c + halfExtents.y * s, halfExtents.x * s + halfExtents.y * c};
    }
    return Rect(center - half, half * 2.0f);
}

bool ColliderGeometry::SameShape(const ColliderGeometry& other) const {
    return kind == other.kind && halfExtents == other.halfExtents && radius == other.radius;
}

bool ColliderGeometry::SamePose(const ColliderGeometry& other) const {
    return center == other.center && angle == other.angle;
}

}  // namespace Engine
