#pragma once
// A body the colliders on its object and below it belong to. Bodies are
// not simulated (nothing here pushes or falls); a body that is not static
// is what lets its colliders' triggers fire against other colliders.
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
bool TryParseEnumName(std::string_view name, RigidbodyType2D& out);

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Kinematic;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
