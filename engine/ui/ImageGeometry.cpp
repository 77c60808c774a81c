/*
 * Cuts a sprite's rectangle into patches that pair a local area with its texture area, then trims
 * them for partly filled images. Sliced builds the patches, LinearFill gives the visible
 * rectangle, and Clip cuts patches down to such a rectangle, using UvOf to keep the texture in
 * step. Radial360 returns outline points instead, which UvOf can map to texture coordinates. The
 * functions share no state and work on y-up rectangles.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine::ImageGeometry {
namespace {

// Splits [lo, hi] at the borders, shrinking them together when they overlap.
void Cuts(float lo, float hi, float a, float b, float out[4]) {
    // With lo 0, hi 30 and borders 20 and 40, k is 0.5, so the cuts are 0, 10, 10 and 30 and the
    // middle has no width. The second test keeps the division away from zero.
    float span = hi - lo;
    if (a + b > span && a + b > 0) {
        float k = span / (a + b);
        a *= k;
        b *= k;
    }
    out[0] = lo;
    out[1] = lo + a;
    out[2] = hi - b;
    out[3] = hi;
}

}  // namespace

std::vector<ImagePatch> Sliced(const Rect& local, const Rect& uv, const float border[4],
                               const float uvBorder[4], bool fillCenter) {
    float xs[4];
    float ys[4];
    Cuts(local.XMin(), local.XMax(), border[0], border[2], xs);
    Cuts(local.YMin(), local.YMax(), border[1], border[3], ys);
    // Texture borders are not shrunk with the local ones, so in a small rectangle the corners are
    // squashed rather than cropped.
    const float us[4] = {uv.XMin(), uv.XMin() + uvBorder[0], uv.XMax() - uvBorder[2], uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + uvBorder[1], uv.YMax() - uvBorder[3], uv.YMax()};
    std::vector<ImagePatch> patches;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter)
                continue;
            float w = xs[x + 1] - xs[x];
            float h = ys[y + 1] - ys[y];
            // Zero borders and a middle squeezed to nothing end here.
            if (w <= 0 || h <= 0)
                continue;
            patches.push_back({Rect(xs[x], ys[y], w, h),
                               Rect(us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y])});
        }
    }
    return patches;
}

Rect LinearFill(const Rect& area, bool vertical, int origin, float amount) {
    amount = Mathf::Clamp01(amount);
    if (!vertical) {
        float w = area.width * amount;
        // Origin 1 pins the fill to the far edge: width 100 at amount 0.25 shows 75 to 100. Other
        // values fill from the near edge.
        float x = origin == 1 ? area.XMax() - w : area.XMin();
        return Rect(x, area.y, w, area.height);
    }
    float h = area.height * amount;
    float y = origin == 1 ? area.YMax() - h : area.YMin();
    return Rect(area.x, y, area.width, h);
}

std::vector<ImagePatch> Clip(const std::vector<ImagePatch>& patches, const Rect& clip) {
    std::vector<ImagePatch> out;
    for (const ImagePatch& p : patches) {
        float x0 = std::max(p.local.XMin(), clip.XMin());
        float x1 = std::min(p.local.XMax(), clip.XMax());
        float y0 = std::max(p.local.YMin(), clip.YMin());
        float y1 = std::min(p.local.YMax(), clip.YMax());
        if (x1 <= x0 || y1 <= y0)
            continue;
        // Both corners go through the patch's own mapping, so trimming half of a patch also trims
        // half of its texture instead of squeezing it.
        Vector2 uv0 = UvOf({x0, y0}, p.local, p.uv);
        Vector2 uv1 = UvOf({x1, y1}, p.local, p.uv);
        out.push_back({Rect(x0, y0, x1 - x0, y1 - y0), Rect(uv0, uv1 - uv0)});
    }
    return out;
}

Vector2 UvOf(Vector2 p, const Rect& area, const Rect& uv) {
    float tx = area.width != 0 ? (p.x - area.x) / area.width : 0.0f;
    float ty = area.height != 0 ? (p.y - area.y) / area.height : 0.0f;
    return {uv.x + tx * uv.width, uv.y + ty * uv.height};
}

std::vector<Vector2> Radial360(const Rect& r, int origin, bool clockwise, float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f || r.width <= 0 || r.height <= 0)
        return {};
    Vector2 c = r.Center();
    Vector2 half = r.Size() * 0.5f;
    const float starts[4] = {-Mathf::PI / 2, 0.0f, Mathf::PI / 2, Mathf::PI};
    float start = starts[std::clamp(origin, 0, 3)];
    float dir = clockwise ? -1.0f : 1.0f;
    float sweep = amount * 2.0f * Mathf::PI;
    auto edgePoint = [&](float angle) {
        Vector2 d(std::cos(angle), std::sin(angle));
        // The ray leaves the rectangle at the nearer of the two edge distances; the huge value
        // rules out an edge the ray runs parallel to.
        float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
        float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    // Corners passed on the way, in the order the wipe reaches them.
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 corner :
         {r.Min(), Vector2(r.XMax(), r.YMin()), r.Max(), Vector2(r.XMin(), r.YMax())}) {
        float a = std::atan2(corner.y - c.y, corner.x - c.x);
        // Angle travelled from the start in the wipe's direction. Adding two full turns keeps
        // fmod's input positive, so the result lies in 0 to 2 pi.
        float rel = std::fmod((a - start) * dir + 4.0f * Mathf::PI, 2.0f * Mathf::PI);
        if (rel > 0.0f && rel < sweep)
            corners.push_back({rel, corner});
    }
    std::sort(corners.begin(), corners.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Origin 0, clockwise, amount 0.25 gives the centre, bottom middle, bottom-left corner and
    // left middle.
    std::vector<Vector2> fan{c, edgePoint(start)};
    for (auto& [rel, corner] : corners)
        fan.push_back(corner);
    fan.push_back(edgePoint(start + dir * sweep));
    return fan;
}

Rect PreserveAspect(const Rect& area, Vector2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || area.width <= 0 || area.height <= 0)
        return area;
    float spriteRatio = spriteSize.x / spriteSize.y;
    float areaRatio = area.width / area.height;
    // A 200 by 100 sprite in a 100 by 100 area is limited by width: height 50, moved up by 25.
    if (spriteRatio > areaRatio) {
        float h = area.width / spriteRatio;
        return Rect(area.x, area.y + (area.height - h) * 0.5f, area.width, h);
    }
    float w = area.height * spriteRatio;
    return Rect(area.x + (area.width - w) * 0.5f, area.y, w, area.height);
}

}  // namespace Engine::ImageGeometry
