#pragma once
// A polyline through its points, its width and colour running from the
// start values at the first point to the end values at the last.
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    // Points are world positions; otherwise they are in the object's space.
    bool useWorldSpace = true;
    bool loop = false;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }

    void Draw(RenderContext& context) override;
};

}  // namespace Engine
