#include "framework/ui/VexilUI.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Toggle.h"

namespace VexilFramework::Util {

ZEMBRANT_REGISTER_COMPONENT(VexilUI, "VexilUI");

void VexilUI::OnButtonEvent(Engine::Button*) {}

void VexilUI::OnToggleEvent(Engine::Toggle* toggle) {
    if (toggle != nullptr)
        toggle->SetIsOn(!toggle->IsOn());
}

void VexilUI::Show() {
    PrevOpen();
    GetGameObject()->SetActive(true);
    PostOpen();
}

void VexilUI::Close() {
    PrevClose();
    InvokeOnClosed();
    GetGameObject()->SetActive(false);
    PostClose();
}

void VexilUI::InvokeOnClosed() {
    // A copy, so a handler that replaces OnClosed does not pull the running
    // function out from under itself.
    if (std::function<void()> onClosed = OnClosed)
        onClosed();
}

}  // namespace VexilFramework::Util
