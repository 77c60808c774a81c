/*
 * Gives canvas views their parent and their position, skipping null views.
 */
#include "game/units/ui/WorldAnchor.h"

#include "engine/scene/Transform.h"

namespace Quarn::Units {

void AttachToCanvas(Engine::Transform* view, Engine::Transform* canvas) {
    if (view == nullptr)
        return;
    // False keeps the local values, so an old scale would survive without the reset that follows.
    view->SetParent(canvas, false);
    view->SetLocalScale(Engine::Vector3::One());
}

void FollowAnchor(Engine::Transform* view, const Engine::Transform* anchor,
                  Engine::Vector2 offset) {
    if (view == nullptr || anchor == nullptr)
        return;
    Engine::Vector3 at = anchor->Position();
    // Anchor (3, 5, 9), offset (0, 1) and view depth 2 give (3, 6, 2).
    view->SetPosition(Engine::Vector3(at.x + offset.x, at.y + offset.y, view->Position().z));
}

}  // namespace Quarn::Units
