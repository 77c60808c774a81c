/*
 * Keeps a toggle's value and its check graphic in step, whether a click or code sets it.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/JsonValues.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SelectableFields.h"

namespace Engine {

ZEMBRANT_REGISTER_COMPONENT(Toggle, "Toggle", AddSelectableFields(r), Toggle::AddFields(r));

void Toggle::SetIsOn(bool value) {
    if (_isOn == value)
        return;
    _isOn = value;
    // Shown before the listeners run, so they find the graphic already updated.
    ShowGraphic();
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (event.button != 0 || !IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!_isOn);
}

void Toggle::Start() {
    // Shows the initial value, which need not have passed through a setter.
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get())
        g->SetVisibility(_isOn ? 1.0f : 0.0f);
}

}  // namespace Engine
