/*
 * Builds a sorting group's level from its current layer, order, depth and instance id, read afresh
 * on each call.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/SortingLayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace Engine {

ZEMBRANT_REGISTER_COMPONENT(SortingGroup, "SortingGroup",
                            r.Field("sortingLayerName", &SortingGroup::sortingLayerName),
                            r.Field("sortingOrder", &SortingGroup::sortingOrder));

SortLevel SortingGroup::Level() const {
    SortLevel level;
    level.layer = SortingLayer::IndexOf(sortingLayerName);
    level.order = sortingOrder;
    // Negated, so a smaller world z gives a larger value: 2 becomes -2, -1 becomes 1.
    level.negZ = -GetTransform()->Position().z;
    level.seq = InstanceId();
    return level;
}

}  // namespace Engine
