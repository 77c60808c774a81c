/*
 * Registers the circle's fields for serialization and computes its world shape from the transform
 * on each call, with no cached copy.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/assets/JsonValues.h"
#include "engine/physics/ColliderFields.h"

namespace Engine {

ZEMBRANT_REGISTER_COMPONENT(CircleCollider2D, "CircleCollider2D", AddColliderFields(r),
                            r.Field("radius", &CircleCollider2D::radius));

ColliderGeometry CircleCollider2D::WorldGeometry() const {
    return CircleGeometry(*GetTransform(), offset, radius);
}

}  // namespace Engine
