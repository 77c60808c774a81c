/*
 * Registers the box's fields for serialization and computes its world shape afresh from the
 * transform on each call, storing nothing.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/assets/JsonValues.h"
#include "engine/physics/ColliderFields.h"

namespace Engine {

ZEMBRANT_REGISTER_COMPONENT(BoxCollider2D, "BoxCollider2D", AddColliderFields(r),
                            r.Field("size", &BoxCollider2D::size));

ColliderGeometry BoxCollider2D::WorldGeometry() const {
    return BoxGeometry(*GetTransform(), offset, size);
}

}  // namespace Engine
