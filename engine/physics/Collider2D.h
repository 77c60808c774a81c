#pragma once
// Base of the 2D colliders. An enabled collider on an active object takes
// part in the physics world at its transform's place: the frame's physics
// step moves it there, finds the contacts it begins and ends, and delivers
// OnTriggerEnter2D / OnTriggerExit2D to every component of both objects.
// A pair of colliders makes contact when at least one is a trigger, at
// least one is attached to a Rigidbody2D that is not static, they do not
// share that body, and the layer collision matrix lets their layers meet.
// Disabling the collider, deactivating or destroying its object ends its
// contacts: the other side receives an exit. Queries (Physics2D) find
// colliders where the last physics step (or SyncTransforms) placed them.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vector2 offset;

    // The enabled Rigidbody2D on this object or the nearest parent with one.
    Rigidbody2D* AttachedRigidbody() const;
    // Exact test against the shape as the transform places it now; false
    // while the collider is disabled or its shape degenerate.
    bool OverlapPoint(Vector2 point) const;
    // The shape as the transform places it now.
    virtual ColliderGeometry WorldGeometry() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    ~Collider2D() override;

    // Counts the times the collider has been enabled; contacts of an earlier
    // enabling are never delivered to a later one.
    uint32_t Incarnation() const { return _incarnation; }

private:
    friend struct PhysicsProxyAccess;
    void* _proxy = nullptr;  // the world's record while enabled
    uint32_t _incarnation = 0;
    bool _reportedDegenerate = false;
};

}  // namespace Engine
