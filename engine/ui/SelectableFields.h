#pragma once
// The serialized fields every control shares; each control registers them.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Engine {

template <class S>
void AddSelectableFields(ComponentRegistration<S>& r) {
    r.Field("interactable", &Selectable::interactable);
    r.Field("transition", &Selectable::transition);
    r.Field("colors", &Selectable::colors);
    r.Field("targetGraphic", &Selectable::targetGraphic);
}

}  // namespace Engine
