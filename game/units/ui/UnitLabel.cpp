/*
 * Sets flipX from the sign of the world x scale at every late update, so mirrored parents count
 * too.
 */
#include "game/units/ui/UnitLabel.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(UnitLabel, "UnitLabel");

void UnitLabel::LateUpdate() {
    if (auto* sprite = GetComponent<Engine::SpriteRenderer>())
        sprite->flipX = GetTransform()->LossyScale().x < 0.0f;
}

}  // namespace Quarn::Units
