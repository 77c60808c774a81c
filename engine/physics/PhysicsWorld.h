#pragma once
// The physics world behind the colliders. Internal to the engine: game code
// uses the components and Physics2D.
//
// The frame's physics phase runs, in order: the pre-step work (agent
// movement), the sync of every enabled collider to its transform, the
// search for the pairs that touch (ContactPairs), and the delivery of the
// trigger callbacks for the pairs that began and ended. Queries and ray
// casts go through Box2D's bounding-volume tree, then the exact shapes.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderGeometry.h"

namespace Engine {

class Collider2D;
class ContactQueue;

class PhysicsWorld {
public:
    // Called by the colliders as they are enabled and disabled.
    static void Add(Collider2D* collider);
    static void Remove(Collider2D* collider);
    // A Rigidbody2D was enabled or disabled: attachments are looked up again.
    static void BodiesChanged();

    // Work that runs at the start of every physics phase, in the order
    // added; kept until the runtime shuts down.
    static void AddPreStep(const void* owner, std::function<void()> step);

    // The physics phase of a frame.
    static void Step();
    // Moves every enabled collider to where its transform stands now.
    static void SyncTransforms();

    // Enabled colliders in the order they were enabled.
    static const std::vector<Collider2D*>& Colliders();
    static ContactQueue& Contacts();

    // Colliders in the layer mask whose shapes meet the query shape, in
    // creation order. Invalid query shapes find nothing.
    static void QueryCircle(Vector2 center, float radius, int layerMask,
                            std::vector<Collider2D*>& out);
    static void QueryBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask,
                         std::vector<Collider2D*>& out);
    static void QueryPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& out);
    // The nearest collider a ray from `origin` meets within `distance`.
    struct RayHit {
        Collider2D* collider = nullptr;
        Vector2 point;
        Vector2 normal;
        float fraction = 0.0f;
    };
    static RayHit QueryRay(Vector2 origin, Vector2 end, int layerMask);
    static void Query(const ColliderGeometry& shape, int layerMask, std::vector<Collider2D*>& out);
};

}  // namespace Engine
