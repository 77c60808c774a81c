#include "engine/input/Input.h"

namespace Engine {

void Input::BeginFrame() {
    _down.fill(false);
    _up.fill(false);
    _scroll = 0.0f;
    _keysDown.clear();
    _keysUp.clear();
}

void Input::Apply(const PlatformEvent& e) {
    using T = PlatformEvent::Type;
    switch (e.type) {
        case T::PointerDown:
            _mousePosition = e.position;
            if (Valid(e.button)) {
                _held[e.button] = true;
                _down[e.button] = true;
            }
            break;
        case T::PointerUp:
            _mousePosition = e.position;
            if (Valid(e.button)) {
                _held[e.button] = false;
                _up[e.button] = true;
            }
            break;
        case T::PointerMove:
            _mousePosition = e.position;
            break;
        case T::Wheel:
            _scroll += e.wheel;
            break;
        case T::KeyDown:
            if (_keysHeld.insert(e.key).second)
                _keysDown.insert(e.key);
            break;
        case T::KeyUp:
            _keysHeld.erase(e.key);
            _keysUp.insert(e.key);
            break;
        default:
            break;
    }
}

void Input::Reset() {
    _mousePosition = {};
    _held.fill(false);
    BeginFrame();
    _keysHeld.clear();
}

}  // namespace Engine
