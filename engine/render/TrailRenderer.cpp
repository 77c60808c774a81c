/*
 * Records where moving objects have been and draws each path as a line that changes width and
 * colour with age. Enabled trails sit in one shared list, and a pre-draw callback samples them all
 * through UpdateAll before Draw reads their points. Points are stored oldest first and aged
 * against the same clock in both steps.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/LineGeometry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RendererFields.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// The pointers do not own their trails: a trail has to leave through OnDisable before it is
// destroyed.
std::vector<TrailRenderer*>& Trails() {
    static std::vector<TrailRenderer*> trails;
    return trails;
}

}  // namespace

ZEMBRANT_REGISTER_COMPONENT(TrailRenderer, "TrailRenderer", AddRendererFields(r),
                            r.Field("time", &TrailRenderer::time),
                            r.Field("startWidth", &TrailRenderer::startWidth),
                            r.Field("endWidth", &TrailRenderer::endWidth),
                            r.Field("startColor", &TrailRenderer::startColor),
                            r.Field("endColor", &TrailRenderer::endColor),
                            r.Field("minVertexDistance", &TrailRenderer::minVertexDistance),
                            r.Field("emitting", &TrailRenderer::emitting));

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // A trail switched back on starts at the object, not where it was last drawn.
    _points.clear();
    _sampled = false;
    auto& trails = Trails();
    // A trail listed twice would be sampled twice in each update.
    if (std::find(trails.begin(), trails.end(), this) == trails.end())
        trails.push_back(this);
    RenderSystem::AddPreDraw(&Trails(), [] { UpdateAll(); });
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    auto& trails = Trails();
    trails.erase(std::remove(trails.begin(), trails.end(), this), trails.end());
}

void TrailRenderer::UpdateAll() {
    double now = Time::TimeAsDouble();
    for (TrailRenderer* trail : Trails())
        trail->Sample(now);
}

void TrailRenderer::Sample(double now) {
    // With a time of 0.5, a point born at 10.0 is kept at 10.5 and dropped at 10.6.
    auto expired = [&](const Point& p) { return now - p.born > time; };
    _points.erase(std::remove_if(_points.begin(), _points.end(), expired), _points.end());
    // Expiry runs before this check, so a trail that stops emitting still fades out.
    if (!emitting)
        return;
    // Points come from moving: an object standing still lets its trail fade.
    Vector3 here = GetTransform()->Position();
    // The distance is measured from the last kept point, so slow movement adds up: at 0.04 a frame
    // and a minimum of 0.1, every third frame adds a point. The flag forces the first point, when
    // _lastSample holds nothing useful yet.
    if (!_sampled || Vector3::Distance(_lastSample, here) >= minVertexDistance) {
        _points.push_back({here, now});
        _lastSample = here;
        _sampled = true;
    }
}

void TrailRenderer::Draw(RenderContext& context) {
    double now = Time::TimeAsDouble();
    std::vector<LinePoint> points;
    points.reserve(_points.size() + 1);
    // Only the tint of the shade is used; flash, glow and shine do not reach a trail.
    Color tint = CurrentShade().tint;
    auto add = [&](Vector3 position, double born) {
        // The share of its life a point has used: age 0.25 of 0.5 gives 0.5, so widths 0.2 and 0
        // blend to 0.1. A time of zero gives 1 instead of dividing by it.
        float t = time > 0 ? Mathf::Clamp01(static_cast<float>((now - born) / time)) : 1.0f;
        points.push_back({position.XY(), Mathf::LerpUnclamped(startWidth, endWidth, t),
                          Color::LerpUnclamped(startColor, endColor, t) * tint});
    };
    // Newest first, so the line runs from the object to its tail.
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) {
        // Joins the ribbon to the object's present position, which may have moved on since the
        // last kept point. With no stored points the loop never runs and the line stays empty.
        if (points.empty())
            add(GetTransform()->Position(), now);
        add(it->position, it->born);
    }
    LineGeometry::Draw(context, points, false);
}

}  // namespace Engine
