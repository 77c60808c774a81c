#include "framework/ui/AutoGenerationBlocker.h"

#include "engine/scene/ComponentRegistry.h"

namespace VexilFramework::Util {

ZEMBRANT_REGISTER_COMPONENT(AutoGenerationBlocker, "AutoGenerationBlocker");

}  // namespace VexilFramework::Util
