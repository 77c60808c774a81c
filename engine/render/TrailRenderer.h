#pragma once
// A fading ribbon behind a moving object: the object's positions of the
// last `time` seconds, wide and in the start colour at the object, narrow
// and in the end colour at the tail. Points are taken just before drawing.
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

class TrailRenderer : public Renderer {
public:
    float time = 0.5f;  // seconds a point lives
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    // Forgets every point; the trail starts again from the object.
    void Clear() {
        _points.clear();
        _sampled = false;
    }
    int PositionCount() const { return static_cast<int>(_points.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void Draw(RenderContext& context) override;
    // Takes this frame's point and drops expired ones (all trails at once).
    static void UpdateAll();

private:
    struct Point {
        Vector3 position;
        double born;
    };
    void Sample(double now);
    std::vector<Point> _points;
    Vector3 _lastSample;
    bool _sampled = false;
};

}  // namespace Engine
