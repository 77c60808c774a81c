/*
 * Turns platform events into the input state that the game polls during a frame. BeginFrame first
 * drops what lasted one frame, then Apply folds in each event. Fingers are tracked in _fingers,
 * and _touches is a copy rebuilt after changes for callers to read. One finger at a time also acts
 * as mouse button 0, so code written for the mouse works with touch.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

constexpr float SCROLL_AXIS_PER_NOTCH = 0.1f;

struct NamedKey {
    const char* name;
    KeyCode code;
};

constexpr NamedKey NAMED_KEYS[] = {
    {"Backspace", KeyCode::Backspace}, {"Return", KeyCode::Return},
    {"Escape", KeyCode::Escape},       {"Space", KeyCode::Space},
    {"LeftArrow", KeyCode::LeftArrow}, {"RightArrow", KeyCode::RightArrow},
    {"UpArrow", KeyCode::UpArrow},     {"DownArrow", KeyCode::DownArrow},
};

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const NamedKey& k : NAMED_KEYS) {
        if (name == k.name)
            return k.code;
    }
    // Relies on the letter codes being consecutive: "C" is A + 2. Only capitals match.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 6 && name.substr(0, 5) == "Alpha" && name[5] >= '0' && name[5] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
    return std::nullopt;
}

float Input::GetAxis(std::string_view name) {
    // Any other axis name gives 0 rather than an error.
    return name == "Mouse ScrollWheel" ? _scroll * SCROLL_AXIS_PER_NOTCH : 0.0f;
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) {
        throw std::out_of_range("Input::GetTouch(" + std::to_string(index) +
                                "): " + std::to_string(TouchCount()) + " touches this frame");
    }
    return _touches[static_cast<size_t>(index)];
}

std::optional<Touch> Input::FindTouch(int fingerId) {
    for (const Touch& t : _touches) {
        if (t.fingerId == fingerId)
            return t;
    }
    return std::nullopt;
}

void Input::BeginFrame() {
    _down.fill(false);
    _up.fill(false);
    _scroll = 0.0f;
    _keysDown.clear();
    _keysUp.clear();
    // Fingers lifted last frame are gone; the others stand still until moved.
    std::erase_if(_fingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : _fingers) {
        f.touch.deltaPosition = {};
        // A lift held back by FingerUp is reported now. The button flags were cleared above, so
        // the matching MouseUp stays visible for this whole frame.
        f.touch.phase = f.endsNextFrame ? TouchPhase::Ended : TouchPhase::Stationary;
        if (f.endsNextFrame && f.drivesMouse)
            MouseUp(0, f.touch.position);
        f.endsNextFrame = false;
    }
    _touches.clear();
    for (const Finger& f : _fingers)
        _touches.push_back(f.touch);
}

void Input::Apply(const PlatformEvent& e) {
    using T = PlatformEvent::Type;
    switch (e.type) {
        case T::PointerDown:
            MouseDown(e.button, e.position);
            break;
        case T::PointerUp:
            MouseUp(e.button, e.position);
            break;
        case T::PointerMove:
            _mousePosition = e.position;
            break;
        case T::Wheel:
            _scroll += e.wheel;
            break;
        case T::KeyDown:
            // Key repeat sends more downs for a held key; the insert then fails, so only the first
            // counts as a press.
            if (_keysHeld.insert(e.key).second)
                _keysDown.insert(e.key);
            break;
        case T::KeyUp:
            _keysHeld.erase(e.key);
            _keysUp.insert(e.key);
            break;
        case T::FingerDown:
            FingerDown(e);
            break;
        case T::FingerMove:
            FingerMove(e);
            break;
        case T::FingerUp:
            FingerUp(e);
            break;
        default:
            return;
    }
    _touches.clear();
    for (const Finger& f : _fingers)
        _touches.push_back(f.touch);
}

void Input::MouseDown(int button, Vector2 position) {
    _mousePosition = position;
    // An event with an invalid button still moves the pointer.
    if (Valid(button)) {
        _held[button] = true;
        _down[button] = true;
    }
}

void Input::MouseUp(int button, Vector2 position) {
    _mousePosition = position;
    if (Valid(button)) {
        _held[button] = false;
        _up[button] = true;
    }
}

Input::Finger* Input::FingerOf(int platformId) {
    for (Finger& f : _fingers) {
        // Fingers that are lifted, or about to be, no longer match, so a new press with the same
        // platform id in the same frame starts a new finger.
        bool live = f.touch.phase != TouchPhase::Ended && f.touch.phase != TouchPhase::Canceled &&
                    !f.endsNextFrame;
        if (live && f.platformId == platformId)
            return &f;
    }
    return nullptr;
}

void Input::FingerDown(const PlatformEvent& e) {
    if (FingerOf(e.pointerId) != nullptr) {
        FingerMove(e);  // a repeated down is taken as a move
        return;
    }
    Finger f;
    f.platformId = e.pointerId;
    // Takes the lowest free id: with 0 and 2 in use, the new finger gets 1. A lifted finger keeps
    // its id until BeginFrame removes it.
    int id = 0;
    while (std::any_of(_fingers.begin(), _fingers.end(),
                       [id](const Finger& other) { return other.touch.fingerId == id; }))
        ++id;
    f.touch = {id, e.position, {}, TouchPhase::Began};
    // Decided only on the press: when the driving finger lifts, the others do not take over the
    // mouse.
    f.drivesMouse = std::none_of(_fingers.begin(), _fingers.end(),
                                 [](const Finger& other) { return other.drivesMouse; });
    if (f.drivesMouse)
        MouseDown(0, e.position);
    _fingers.push_back(f);
}

void Input::FingerMove(const PlatformEvent& e) {
    Finger* f = FingerOf(e.pointerId);
    if (f == nullptr)
        return;
    // Adds up, since several moves may arrive in one frame: from 10 to 12 to 15 gives 5.
    f->touch.deltaPosition += e.position - f->touch.position;
    f->touch.position = e.position;
    // Began must survive a move in the same frame, or the game would miss the press.
    if (f->touch.phase != TouchPhase::Began)
        f->touch.phase = TouchPhase::Moved;
    if (f->drivesMouse)
        _mousePosition = e.position;
}

void Input::FingerUp(const PlatformEvent& e) {
    Finger* f = FingerOf(e.pointerId);
    if (f == nullptr)
        return;
    // The lift may carry a new position, so it is first taken as a move to keep the delta
    // complete.
    if (e.position != f->touch.position)
        FingerMove(e);
    if (f->touch.phase == TouchPhase::Began) {
        // The mouse release waits too, so button 0 stays held for the frame of the press.
        f->endsNextFrame = true;  // the press is seen this frame, the lift the next
        return;
    }
    f->touch.phase = TouchPhase::Ended;
    if (f->drivesMouse)
        MouseUp(0, f->touch.position);
}

void Input::CancelTouches() {
    for (Finger& f : _fingers) {
        if (f.touch.phase == TouchPhase::Ended)
            continue;
        f.touch.phase = TouchPhase::Canceled;
        f.endsNextFrame = false;
        // A second cancel, such as a focus loss after a pause, finds the button already up and
        // reports no further release.
        if (f.drivesMouse && _held[0])
            MouseUp(0, f.touch.position);
    }
    _touches.clear();
    for (const Finger& f : _fingers)
        _touches.push_back(f.touch);
}

void Input::Reset() {
    _mousePosition = {};
    _held.fill(false);
    _fingers.clear();
    // Called after the fingers are cleared, so no delayed lift can raise a mouse release; it also
    // empties _touches and the per-frame flags.
    BeginFrame();
    _keysHeld.clear();
}

}  // namespace Engine
