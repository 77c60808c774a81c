#pragma once
// Shows a scene object while its button is held.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"

namespace VexilFramework::UI {

class ButtonHoldHandler : public Engine::Component,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler {
public:
    void OnPointerDown(Engine::PointerEventData& event) override;
    void OnPointerUp(Engine::PointerEventData& event) override;

    Engine::Ref<Engine::GameObject> _target;
};

}  // namespace VexilFramework::UI
