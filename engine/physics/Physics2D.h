#pragma once
// Queries of the 2D physics world and its layer settings. Every query is
// exact for boxes and circles (rotated boxes included), counts triggers,
// skips disabled colliders and returns colliders in their creation order.
// Colliders are where the last physics step (or SyncTransforms) put them.
// The NonAlloc forms fill the caller's buffer with the first colliders of
// that order and return how many they wrote; they allocate nothing once
// warmed up.
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Collider2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
    Transform* GetTransform() const;
};

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                    int layerMask = DefaultRaycastLayers);
    static int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results,
                                    int layerMask = DefaultRaycastLayers);

    static Collider2D* OverlapCircle(Vector2 center, float radius,
                                     int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     int layerMask = DefaultRaycastLayers);
    static int OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results,
                                     int layerMask = DefaultRaycastLayers);

    // `angle` in degrees, counter-clockwise.
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle,
                                  int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  int layerMask = DefaultRaycastLayers);
    static int OverlapBoxNonAlloc(Vector2 center, Vector2 size, float angle,
                                  std::span<Collider2D*> results,
                                  int layerMask = DefaultRaycastLayers);

    // The first collider along the ray. A ray that starts inside colliders
    // hits the first of them at its origin; so does a ray with zero
    // direction, which finds what lies under the point.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Moves every collider to its transform now rather than at the next step.
    static void SyncTransforms();
};

}  // namespace Engine
