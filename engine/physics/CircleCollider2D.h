#pragma once
// A circle of `radius` at `offset`; scaled by the larger of the transform's
// x and y scales.
#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    ColliderGeometry WorldGeometry() const override;
};

}  // namespace Engine
