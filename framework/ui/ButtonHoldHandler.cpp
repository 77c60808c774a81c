#include "framework/ui/ButtonHoldHandler.h"

#include "engine/scene/ComponentRegistry.h"

namespace VexilFramework::UI {

ZEMBRANT_REGISTER_COMPONENT(ButtonHoldHandler, "ButtonHoldHandler",
                            r.Field("_target", &ButtonHoldHandler::_target));

void ButtonHoldHandler::OnPointerDown(Engine::PointerEventData&) {
    if (Engine::GameObject* target = _target.Get())
        target->SetActive(true);
}

void ButtonHoldHandler::OnPointerUp(Engine::PointerEventData&) {
    if (Engine::GameObject* target = _target.Get())
        target->SetActive(false);
}

}  // namespace VexilFramework::UI
