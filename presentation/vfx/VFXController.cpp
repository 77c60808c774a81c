/*
 * Registers the effect template's marker component under the name "VFXController".
 */
#include "presentation/vfx/VFXController.h"

#include "engine/scene/ComponentRegistry.h"

namespace Quarn::FX {

ZEMBRANT_REGISTER_COMPONENT(VFXController, "VFXController");

}  // namespace Quarn::FX
