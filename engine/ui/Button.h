#pragma once
// A control that runs its click listeners when pressed and released over
// it, while it is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& event) override;
    // What a press does, for code that presses on the player's behalf.
    void Press();
};

}  // namespace Engine
