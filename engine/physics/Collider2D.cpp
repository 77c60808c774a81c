/*
 * Enters colliders into the physics world and takes them out as they are enabled and disabled, and
 * finds the body each belongs to.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    for (const GameObject* go = GetGameObject(); go != nullptr; go = go->Parent()) {
        for (Rigidbody2D* body : go->GetComponents<Rigidbody2D>()) {
            // A disabled body is passed over and the search goes on upwards.
            if (body->IsActiveAndEnabled())
                return body;
        }
    }
    return nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return IsActiveAndEnabled() && WorldGeometry().Contains(point);
}

void Collider2D::OnEnable() {
    // Raised before Add, so the world meets the collider under its new number.
    ++_incarnation;
    PhysicsWorld::Add(this);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Remove(this);
}

Collider2D::~Collider2D() {
    // Deactivation removes it first; this covers a collider torn down unseen.
    if (_proxy != nullptr)
        PhysicsWorld::Remove(this);
}

}  // namespace Engine
