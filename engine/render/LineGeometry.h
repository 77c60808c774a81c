#pragma once
// A polyline drawn as a strip of quads with mitred joints, in world space
// and then through the pass's view.
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class RenderContext;

struct LinePoint {
    Vector2 position;
    float width = 0.1f;
    Color color = Color::White();
};

namespace LineGeometry {
void Draw(RenderContext& context, const std::vector<LinePoint>& points, bool loop);
}

}  // namespace Engine
