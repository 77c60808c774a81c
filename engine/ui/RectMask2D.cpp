/*
 * Registers the mask component by name, without fields.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/scene/ComponentRegistry.h"

namespace Engine {

ZEMBRANT_REGISTER_COMPONENT(RectMask2D, "RectMask2D");

}  // namespace Engine
