/*
 * Stores a line's points and styling, and on Draw turns them into world-space line points for
 * LineGeometry. Width and colour are blended by point index, and the colour is then multiplied by
 * the renderer's current tint.
 */
#include "engine/render/LineRenderer.h"

#include <stdexcept>
#include <string>

#include "engine/render/LineGeometry.h"
#include "engine/render/RendererFields.h"
#include "engine/scene/Transform.h"

namespace Engine {

ZEMBRANT_REGISTER_COMPONENT(LineRenderer, "LineRenderer", AddRendererFields(r),
                            r.Field("positions", &LineRenderer::positions),
                            r.Field("startWidth", &LineRenderer::startWidth),
                            r.Field("endWidth", &LineRenderer::endWidth),
                            r.Field("startColor", &LineRenderer::startColor),
                            r.Field("endColor", &LineRenderer::endColor),
                            r.Field("useWorldSpace", &LineRenderer::useWorldSpace),
                            r.Field("loop", &LineRenderer::loop));

// A negative count empties the line. Shrinking drops points from the end, and growing keeps the
// existing ones.
void LineRenderer::SetPositionCount(int count) {
    positions.resize(static_cast<size_t>(count < 0 ? 0 : count));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount())
        throw std::out_of_range("LineRenderer.GetPosition: index " + std::to_string(index) +
                                " is outside 0.." + std::to_string(PositionCount() - 1));
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount())
        throw std::out_of_range("LineRenderer.SetPosition: index " + std::to_string(index) +
                                " is outside 0.." + std::to_string(PositionCount() - 1));
    positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::Draw(RenderContext& context) {
    size_t n = positions.size();
    // Besides having nothing to draw, a single point would make the division by n - 1 below divide
    // by zero.
    if (n < 2)
        return;
    // Only positions go through this matrix; the object's scale moves the points but leaves the
    // widths as they are.
    Matrix4x4 toWorld =
        useWorldSpace ? Matrix4x4::Identity() : GetTransform()->LocalToWorldMatrix();
    Color tint = CurrentShade().tint;
    std::vector<LinePoint> points;
    points.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // Counts points, not length: with 5 points the second has t 0.25 however far away it lies,
        // so widths 0.1 to 0.5 give 0.2 there. In a loop, the closing segment runs from the end
        // values back to the start values.
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        points.push_back({toWorld.MultiplyPoint(positions[i]).XY(),
                          Mathf::LerpUnclamped(startWidth, endWidth, t),
                          Color::LerpUnclamped(startColor, endColor, t) * tint});
    }
    LineGeometry::Draw(context, points, loop);
}

}  // namespace Engine
