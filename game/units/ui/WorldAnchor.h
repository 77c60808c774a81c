#pragma once
// Unit world UI lives on a canvas and stands where a unit's anchor stands:
// the two moves every such view makes.
#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

namespace Quarn::Units {

// Onto the canvas at scale 1, keeping its local place.
void AttachToCanvas(Engine::Transform* view, Engine::Transform* canvas);
// At the anchor's x and y (plus the offset); the view keeps its own depth
// on the canvas. Nothing happens without either.
void FollowAnchor(Engine::Transform* view, const Engine::Transform* anchor,
                  Engine::Vector2 offset = Engine::Vector2());

}  // namespace Quarn::Units
