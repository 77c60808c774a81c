#pragma once
// Pointer, touch, wheel and key state of the current frame, fed from
// platform events at the start of each frame.
//
// Touches are listed in the order their fingers went down. A finger that
// goes down and up within one frame is Began in that frame and Ended in the
// next, so no press is lost. Losing focus or going to the background
// cancels every touch. The first finger down, while no other is, also
// drives the mouse (button 0), so the UI answers to touches as to clicks.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace Engine {

enum class KeyCode {
    None = 0,
    Backspace = 8,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = '0',
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 'a',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    LeftArrow = 1000,
    RightArrow,
    UpArrow,
    DownArrow,
};

// "Space", "B", "Alpha1", "Escape", "LeftArrow"...; nullopt for other names.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

class Input {
public:
    static Vector2 MousePosition() { return _mousePosition; }
    static bool GetMouseButton(int button) { return Valid(button) && _held[button]; }
    static bool GetMouseButtonDown(int button) { return Valid(button) && _down[button]; }
    static bool GetMouseButtonUp(int button) { return Valid(button) && _up[button]; }
    // Wheel notches this frame, positive away from the player.
    static float MouseScrollDelta() { return _scroll; }
    static bool GetKey(KeyCode key) { return _keysHeld.count(static_cast<int>(key)) > 0; }
    static bool GetKeyDown(KeyCode key) { return _keysDown.count(static_cast<int>(key)) > 0; }
    static bool GetKeyUp(KeyCode key) { return _keysUp.count(static_cast<int>(key)) > 0; }
    // "Mouse ScrollWheel": a tenth per wheel notch, as input axes are
    // usually set up. Other names read 0.
    static float GetAxis(std::string_view name);

    static int TouchCount() { return static_cast<int>(_touches.size()); }
    // Throws std::out_of_range for an index outside 0..TouchCount()-1.
    static Touch GetTouch(int index);
    // The touch of that finger, if it is down this frame.
    static std::optional<Touch> FindTouch(int fingerId);

    // Runtime only: starts a frame and applies its events.
    static void BeginFrame();
    static void Apply(const PlatformEvent& e);
    static void CancelTouches();
    static void Reset();

private:
    struct Finger {
        int platformId = 0;
        Touch touch;
        bool endsNextFrame = false;
        bool drivesMouse = false;
    };

    static bool Valid(int b) { return b >= 0 && b < 3; }
    static Finger* FingerOf(int platformId);
    static void FingerDown(const PlatformEvent& e);
    static void FingerMove(const PlatformEvent& e);
    static void FingerUp(const PlatformEvent& e);
    static void MouseDown(int button, Vector2 position);
    static void MouseUp(int button, Vector2 position);

    static inline Vector2 _mousePosition;
    static inline std::array<bool, 3> _held{};
    static inline std::array<bool, 3> _down{};
    static inline std::array<bool, 3> _up{};
    static inline float _scroll = 0.0f;
    static inline std::unordered_set<int> _keysHeld;
    static inline std::unordered_set<int> _keysDown;
    static inline std::unordered_set<int> _keysUp;
    static inline std::vector<Finger> _fingers;  // in the order they went down
    static inline std::vector<Touch> _touches;   // this frame's view of them
};

}  // namespace Engine
