#pragma once
// Pointer, wheel and key state of the current frame, fed from platform events.
#include <array>
#include <unordered_set>

#include "engine/backend/Backend.h"
#include "engine/core/Math.h"

namespace Engine {

enum class KeyCode {
    None = 0,
    Escape = 27,
    Space = 32,
    Return = 13,
    Backspace = 8,
    A = 'a',
    D = 'd',
    S = 's',
    W = 'w',
    LeftArrow = 1000,
    RightArrow,
    UpArrow,
    DownArrow,
};

class Input {
public:
    static Vector2 MousePosition() { return _mousePosition; }
    static bool GetMouseButton(int button) { return Valid(button) && _held[button]; }
    static bool GetMouseButtonDown(int button) { return Valid(button) && _down[button]; }
    static bool GetMouseButtonUp(int button) { return Valid(button) && _up[button]; }
    static float MouseScrollDelta() { return _scroll; }
    static bool GetKey(KeyCode key) { return _keysHeld.count(static_cast<int>(key)) > 0; }
    static bool GetKeyDown(KeyCode key) { return _keysDown.count(static_cast<int>(key)) > 0; }
    static bool GetKeyUp(KeyCode key) { return _keysUp.count(static_cast<int>(key)) > 0; }

    // Runtime only: starts a frame and applies its events.
    static void BeginFrame();
    static void Apply(const PlatformEvent& e);
    static void Reset();

private:
    static bool Valid(int b) { return b >= 0 && b < 3; }
    static inline Vector2 _mousePosition;
    static inline std::array<bool, 3> _held{};
    static inline std::array<bool, 3> _down{};
    static inline std::array<bool, 3> _up{};
    static inline float _scroll = 0.0f;
    static inline std::unordered_set<int> _keysHeld;
    static inline std::unordered_set<int> _keysDown;
    static inline std::unordered_set<int> _keysUp;
};

}  // namespace Engine
