/*
 * Rasterises shapes by asking, for sample points inside each pixel, whether they lie within the
 * shape. DrawShape turns fill and outline into tests on the signed value from Distance, and Cover
 * counts the samples that pass and hands the share to Image::Blend. Colours stay as floats through
 * all blending and are rounded to bytes once, in Bytes.
 */
#include "tools/artgen/Raster.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace ArtGen {
namespace {

constexpr int SAMPLES = 4;

float SegmentDistance(float px, float py, std::array<float, 2> a, std::array<float, 2> b) {
    float dx = b[0] - a[0];
    float dy = b[1] - a[1];
    float len = dx * dx + dy * dy;
    // Projects the point onto the segment and clamps it to the ends. For (0, 0) to (10, 0) and the
    // point (13, 4), t is 1.3 clamped to 1 and the distance is 5. Equal ends would divide by zero,
    // so t is 0 there.
    float t = len > 0 ? std::clamp(((px - a[0]) * dx + (py - a[1]) * dy) / len, 0.0f, 1.0f) : 0.0f;
    float ex = a[0] + t * dx - px;
    float ey = a[1] + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

bool InPolygon(float x, float y, const std::vector<std::array<float, 2>>& p) {
    bool inside = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // Counts edges crossed by a ray towards larger x; an odd count means inside. Comparing
        // with > on both ends counts a shared corner once and skips level edges, which keeps the
        // divisor below from being zero.
        bool crosses = (p[i][1] > y) != (p[j][1] > y);
        if (crosses && x < (p[j][0] - p[i][0]) * (y - p[i][1]) / (p[j][1] - p[i][1]) + p[i][0])
            inside = !inside;
    }
    return inside;
}

// Signed distance to the shape's edge: negative inside.
float Distance(const Shape& s, float x, float y) {
    switch (s.kind) {
        case Shape::Kind::Rect: {
            float hw = s.points[1][0] * 0.5f;
            float hh = s.points[1][1] * 0.5f;
            float cx = s.points[0][0] + hw;
            float cy = s.points[0][1] + hh;
            // Corners cannot be rounder than half the shorter side. The distance is taken to a box
            // shrunk by r, then r is subtracted: for a 10 x 10 rectangle at the origin with radius
            // 2, (10, 5) gives 2 - 2 = 0, on the edge, while the corner (10, 10) gives about 0.83,
            // outside.
            float r = std::min({s.radius, hw, hh});
            float qx = std::fabs(x - cx) - (hw - r);
            float qy = std::fabs(y - cy) - (hh - r);
            float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            return outside + std::min(std::max(qx, qy), 0.0f) - r;
        }
        case Shape::Kind::Circle:
        case Shape::Kind::Ellipse: {
            // The floor keeps a zero radius from dividing by zero.
            float rx = std::max(s.points[1][0], 1e-3f);
            float ry = std::max(s.points[1][1], 1e-3f);
            float nx = (x - s.points[0][0]) / rx;
            float ny = (y - s.points[0][1]) / ry;
            // Close enough for drawing: exact for circles.
            return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
        }
        case Shape::Kind::Polygon: {
            float d = 1e30f;
            for (size_t i = 0; i < s.points.size(); ++i)
                d = std::min(
                    d, SegmentDistance(x, y, s.points[i], s.points[(i + 1) % s.points.size()]));
            return InPolygon(x, y, s.points) ? -d : d;
        }
    }
    return 1e30f;
}

// Samples sit at 0.125, 0.375, 0.625 and 0.875 of a pixel in both directions. With 8 of 16 inside,
// the colour is blended once at coverage 0.5.
void Cover(Image& image, Rgba color, const std::function<bool(float, float)>& inside) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            int hits = 0;
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / SAMPLES;
                    float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / SAMPLES;
                    hits += inside(px, py) ? 1 : 0;
                }
            }
            if (hits > 0)
                image.Blend(x, y, color, static_cast<float>(hits) / (SAMPLES * SAMPLES));
        }
    }
}

}  // namespace

// The product w * h is computed as int, which holds within the size limit of ReadDescriptions:
// 4096 * 4096 is 16777216.
Image::Image(int w, int h, Rgba fill) : width(w), height(h), rgba(static_cast<size_t>(w * h) * 4) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = fill.r;
        rgba[i + 1] = fill.g;
        rgba[i + 2] = fill.b;
        rgba[i + 3] = fill.a;
    }
}

// Pixels outside the image are ignored, so callers may draw across its border. Dividing by outA
// returns the mix to straight alpha: half-covered opaque white over a clear pixel stays white with
// alpha 0.5, and over opaque black becomes mid grey with alpha 1.
void Image::Blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    float* p =
        &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    float a = c.a * coverage;
    float outA = a + p[3] * (1.0f - a);
    if (outA <= 0.0f)
        return;
    for (int i = 0; i < 3; ++i) {
        float src = i == 0 ? c.r : i == 1 ? c.g : c.b;
        p[i] = (src * a + p[i] * p[3] * (1.0f - a)) / outA;
    }
    // Stored last, because the loop above needs the old alpha.
    p[3] = outA;
}

std::vector<uint8_t> Image::Bytes() const {
    std::vector<uint8_t> out(rgba.size());
    for (size_t i = 0; i < rgba.size(); ++i)
        out[i] = static_cast<uint8_t>(std::clamp(rgba[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    return out;
}

void DrawShape(Image& image, const Shape& s) {
    if (s.fill)
        Cover(image, *s.fill, [&](float x, float y) { return Distance(s, x, y) <= 0.0f; });
    if (s.outline && s.outlineWidth > 0.0f) {
        // The outline is drawn inside the edge, so a shape keeps its size.
        float w = s.outlineWidth;
        Cover(image, *s.outline, [&](float x, float y) {
            float d = Distance(s, x, y);
            return d <= 0.0f && d >= -w;
        });
    }
}

}  // namespace ArtGen
