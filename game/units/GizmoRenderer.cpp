/*
 * Derives the guide box's centre and size from the shared data, or default vectors without it.
 */
#include "game/units/GizmoRenderer.h"

#include "engine/scene/ComponentRegistry.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(GizmoRenderer, "GizmoRenderer", (void)0);

Engine::Vector3 GizmoRenderer::BoxCenter() const {
    if (!Data)
        return {};
    // OffsetPosition.x is an edge, not the middle: offset 1 and width 4 give 3.
    return {Data->OffsetPosition.x + Data->Size.x * 0.5f, Data->OffsetPosition.y,
            Data->OffsetPosition.z};
}

Engine::Vector3 GizmoRenderer::BoxSize() const {
    if (!Data)
        return {};
    return {Data->Size.x, Data->Size.y, 0.0f};
}

}  // namespace Quarn::Units
