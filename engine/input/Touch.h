#pragma once
// One finger on the screen, as the frame sees it.
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    // The lowest number no other finger held when this one went down.
    int fingerId = 0;
    Vector2 position;       // game-view pixels, origin bottom-left
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
