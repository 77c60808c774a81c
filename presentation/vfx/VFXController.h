#pragma once
// Marks the root of an effect template. It has no behaviour of its own: the
// effect manager drives the particle system beside it.
#include "engine/scene/Component.h"

namespace Quarn::FX {

class VFXController : public Engine::Component {
public:
    const char* TypeName() const override { return "VFXController"; }
};

}  // namespace Quarn::FX
