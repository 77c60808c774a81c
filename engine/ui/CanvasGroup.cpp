/*
 * Registers CanvasGroup with its four fields and binds alpha a second time as an animated float.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/animation/AnimatedProperties.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

// The animation setter writes alpha unclamped, so a value outside 0 to 1 is stored as it comes.
ZEMBRANT_REGISTER_COMPONENT(CanvasGroup, "CanvasGroup", r.Field("alpha", &CanvasGroup::alpha),
                            r.Field("interactable", &CanvasGroup::interactable),
                            r.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts),
                            r.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups),
                            AnimatedProperties::RegisterFloat<CanvasGroup>(
                                "alpha", [](CanvasGroup& g, float a) { g.alpha = a; }));

}  // namespace Engine
