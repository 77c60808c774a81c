#pragma once
// The serialized fields every graphic shares; each graphic type registers
// them itself (registrations run in no fixed order across files).
#include "engine/assets/AssetFields.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace Engine {

template <class G>
void AddGraphicFields(ComponentRegistration<G>& r) {
    r.Field("color", &Graphic::color);
    r.Field("raycastTarget", &Graphic::raycastTarget);
    r.Field("material", &Graphic::material);
}

}  // namespace Engine
