#pragma once
// The drawing surface a back end offers. Coordinates are game-view pixels
// with the origin at the bottom-left, y up.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

class Graphics {
public:
    virtual ~Graphics() = default;
    virtual void Clear(Color color) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    virtual Vector2 Size() const = 0;
};

}  // namespace Engine
