#pragma once
// A marker for the editor's UI generation tools: they leave objects that
// carry it alone.
#include "engine/scene/Component.h"

namespace VexilFramework::Util {

class AutoGenerationBlocker : public Engine::Component {};

}  // namespace VexilFramework::Util
