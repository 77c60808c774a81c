/*
 * Invokes onClick for a click of button 0 or a direct Press call, and registers the two component
 * types.
 */
#include "engine/ui/Button.h"

#include "engine/assets/JsonValues.h"
#include "engine/ui/SelectableFields.h"

namespace Engine {

ZEMBRANT_REGISTER_COMPONENT(Selectable, "Selectable", AddSelectableFields(r));
ZEMBRANT_REGISTER_COMPONENT(Button, "Button", AddSelectableFields(r));

void Button::OnPointerClick(PointerEventData& event) {
    if (event.button == 0)
        Press();
}

void Button::Press() {
    // Tested here so that direct calls are gated too.
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Invoke();
}

}  // namespace Engine
