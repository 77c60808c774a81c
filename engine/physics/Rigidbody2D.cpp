/*
 * Registers the body component and its serialized type, and tells the physics world to look up
 * attachments again whenever a body is enabled or disabled.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

ZEMBRANT_REGISTER_COMPONENT(Rigidbody2D, "Rigidbody2D",
                            r.Field("bodyType", &Rigidbody2D::bodyType));

// Names match exactly, including case. An unknown name returns false and leaves out unchanged.
bool TryParseEnumName(std::string_view name, RigidbodyType2D& out) {
    if (name == "Dynamic")
        out = RigidbodyType2D::Dynamic;
    else if (name == "Kinematic")
        out = RigidbodyType2D::Kinematic;
    else if (name == "Static")
        out = RigidbodyType2D::Static;
    else
        return false;
    return true;
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::BodiesChanged();
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld::BodiesChanged();
}

}  // namespace Engine
