/*
 * Decides which way a sprite faces from the direction between two positions.
 */
#include "game/units/fsm/StateBase.h"

#include "engine/render/SpriteRenderer.h"

namespace Quarn::FSM {

void FlipSprite(Engine::Vector3 ownerPos, Engine::Vector3 targetPos,
                Engine::SpriteRenderer* sprite) {
    if (sprite == nullptr)
        return;
    Engine::Vector3 away = ownerPos - targetPos;
    // Positions that coincide have no direction and count as 0, which leaves the sprite unflipped.
    // A target 1 to the left and 20 up gives about 0.05, also unflipped.
    float d = away.Magnitude() > 1e-5f ? away.Normalized().x : 0.0f;
    sprite->flipX = d >= 0.1f;
}

}  // namespace Quarn::FSM
