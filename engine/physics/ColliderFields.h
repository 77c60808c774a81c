#pragma once
// The serialized fields every collider shares; each collider type registers
// them itself, as registrations run in no fixed order across files.
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

template <class C>
void AddColliderFields(ComponentRegistration<C>& r) {
    r.Field("isTrigger", &Collider2D::isTrigger);
    r.Field("offset", &Collider2D::offset);
}

}  // namespace Engine
