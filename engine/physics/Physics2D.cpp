/*
 * Answers overlap and ray queries by passing them to PhysicsWorld and shaping what comes back.
 * Each overlap query has three forms over the same world call: the single form takes the front of
 * a shared scratch list, the All form fills a list of its own, and the NonAlloc form copies from
 * the scratch list into the caller's buffer. Raycast joins a point query at the origin with a ray
 * query beyond it. The layer collision calls read and write the current settings.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

// Reused by the single-result and NonAlloc queries so they do not allocate.
std::vector<Collider2D*>& Scratch() {
    // Nothing here empties the list between calls, so each query has to replace its contents. What
    // it holds lasts only until the next query that uses it, so results are copied out before
    // returning.
    static std::vector<Collider2D*> scratch;
    return scratch;
}

Collider2D* First(const std::vector<Collider2D*>& found) {
    return found.empty() ? nullptr : found.front();
}

int CopyInto(const std::vector<Collider2D*>& found, std::span<Collider2D*> results) {
    // With 5 found and room for 3, the first 3 are written and 3 is returned; a full buffer does
    // not tell whether there were more.
    size_t n = std::min(found.size(), results.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}

// Where a ray of that length ends; an unlimited ray reaches past any field.
Vector2 RayEnd(Vector2 origin, Vector2 direction, float distance) {
    constexpr float FAR = 1.0e6f;
    // Infinity is not finite and becomes FAR; a finite length above FAR is cut to it as well.
    float length = std::isfinite(distance) ? std::min(distance, FAR) : FAR;
    return origin + direction.Normalized() * length;
}

}  // namespace

Transform* RaycastHit2D::GetTransform() const {
    return collider != nullptr ? collider->GetTransform() : nullptr;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    PhysicsWorld::QueryPoint(point, layerMask, Scratch());
    return First(Scratch());
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    PhysicsWorld::QueryPoint(point, layerMask, out);
    return out;
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask) {
    PhysicsWorld::QueryPoint(point, layerMask, Scratch());
    return CopyInto(Scratch(), results);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    PhysicsWorld::QueryCircle(center, radius, layerMask, Scratch());
    return First(Scratch());
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    PhysicsWorld::QueryCircle(center, radius, layerMask, out);
    return out;
}

int Physics2D::OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results,
                                     int layerMask) {
    PhysicsWorld::QueryCircle(center, radius, layerMask, Scratch());
    return CopyInto(Scratch(), results);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
    // The angle is passed on in the caller's degrees, not in the radians BoxGeometry takes.
    PhysicsWorld::QueryBox(center, size, angle, layerMask, Scratch());
    return First(Scratch());
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  int layerMask) {
    std::vector<Collider2D*> out;
    PhysicsWorld::QueryBox(center, size, angle, layerMask, out);
    return out;
}

int Physics2D::OverlapBoxNonAlloc(Vector2 center, Vector2 size, float angle,
                                  std::span<Collider2D*> results, int layerMask) {
    PhysicsWorld::QueryBox(center, size, angle, layerMask, Scratch());
    return CopyInto(Scratch(), results);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    Vector2 unit = direction.Normalized();
    // The origin is tested before direction and distance, so a ray of zero length still finds what
    // lies under it. Such a hit keeps distance and fraction at 0, and its normal points back along
    // the ray, or is zero when the direction is.
    PhysicsWorld::QueryPoint(origin, layerMask, Scratch());
    if (!Scratch().empty()) {
        hit.collider = Scratch().front();
        hit.point = origin;
        hit.normal = -unit;
        return hit;
    }
    // Written as a negated comparison so that a distance that is not a number is turned away too.
    if (unit == Vector2::Zero() || !(distance > 0.0f))
        return hit;
    Vector2 end = RayEnd(origin, unit, distance);
    PhysicsWorld::RayHit ray = PhysicsWorld::QueryRay(origin, end, layerMask);
    if (ray.collider == nullptr)
        return hit;
    hit.collider = ray.collider;
    hit.point = ray.point;
    hit.normal = ray.normal;
    hit.distance = Vector2::Distance(origin, ray.point);
    // Measured against the caller's distance: a hit 2.5 along a ray of 10 gives 0.25. An infinite
    // ray has no meaningful share, so it reports 0.
    hit.fraction = std::isfinite(distance) ? hit.distance / distance : 0.0f;
    return hit;
}

// The settings store whether two layers collide, the opposite of ignoring, hence the negation here
// and in GetIgnoreLayerCollision.
void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Every step filters every pair anew, so the change holds from the next.
    Physics2DSettings::Current().SetCollides(layer1, layer2, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !Physics2DSettings::Current().Collides(layer1, layer2);
}

void Physics2D::SyncTransforms() {
    PhysicsWorld::SyncTransforms();
}

}  // namespace Engine
