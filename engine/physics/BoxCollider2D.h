#pragma once
// A box: `size` in the transform's units, centred at `offset`, turned and
// scaled with the transform.
#include "engine/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    ColliderGeometry WorldGeometry() const override;
};

}  // namespace Engine
