#pragma once
// The base of the framework's screens and panels: open and close hooks
// around activating and deactivating the scene object.
#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace VexilFramework::Util {

class VexilUI : public Engine::Component {
public:
    // Set by the popup manager when it shows a popup.
    std::function<void()> OnClosed;

    virtual void OnButtonEvent(Engine::Button* button);
    virtual void OnToggleEvent(Engine::Toggle* toggle);
    virtual void Show();
    virtual void Close();
    virtual void PrevOpen() {}
    virtual void PostOpen() {}
    virtual void PrevClose() {}
    virtual void PostClose() {}

protected:
    void InvokeOnClosed();
};

}  // namespace VexilFramework::Util
