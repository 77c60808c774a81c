#include "engine/render/MaterialEffects.h"

#include <algorithm>
#include <cmath>

namespace Engine::MaterialEffects {
namespace {

// Texture coordinates that follow the quad's edges: u changes only from
// left to right and v only from bottom to top.
bool RunsAlongEdges(const Vector2 uvs[4]) {
    return uvs[0].x == uvs[1].x && uvs[3].x == uvs[2].x && uvs[0].y == uvs[3].y &&
           uvs[1].y == uvs[2].y;
}

// Where along the axis (0..1) the read coordinate, running from a0 to a1,
// crosses a whole number.
std::vector<float> Cuts(float a0, float a1) {
    std::vector<float> cuts{0.0f};
    float lo = std::min(a0, a1);
    float hi = std::max(a0, a1);
    for (float k = std::floor(lo) + 1.0f; k < hi; k += 1.0f)
        cuts.push_back((k - a0) / (a1 - a0));
    cuts.push_back(1.0f);
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

Vector2 PointAt(const Vector2 c[4], float s, float t) {
    Vector2 bottom = Vector2::LerpUnclamped(c[0], c[3], s);
    Vector2 top = Vector2::LerpUnclamped(c[1], c[2], s);
    return Vector2::LerpUnclamped(bottom, top, t);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

struct BandVertex {
    Vector2 position;
    Vector2 uv;
    float d = 0.0f;  // distance across the band's direction, in texture widths
};

// Keeps the part of a convex polygon where sign × (d − edge) ≥ 0.
std::vector<BandVertex> Clip(const std::vector<BandVertex>& polygon, float edge, float sign) {
    std::vector<BandVertex> out;
    size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const BandVertex& a = polygon[i];
        const BandVertex& b = polygon[(i + 1) % n];
        float fa = sign * (a.d - edge);
        float fb = sign * (b.d - edge);
        if (fa >= 0.0f)
            out.push_back(a);
        if ((fa >= 0.0f) != (fb >= 0.0f)) {
            float k = fa / (fa - fb);
            out.push_back({Vector2::LerpUnclamped(a.position, b.position, k),
                           Vector2::LerpUnclamped(a.uv, b.uv, k), Lerp(a.d, b.d, k)});
        }
    }
    return out;
}

// Twice the polygon's area in texture units; a band that only touches the
// quad at a corner or an edge has none.
float DoubleArea(const std::vector<BandVertex>& polygon) {
    float sum = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2& a = polygon[i].uv;
        const Vector2& b = polygon[(i + 1) % polygon.size()].uv;
        sum += a.x * b.y - b.x * a.y;
    }
    return std::fabs(sum);
}

constexpr float MIN_BAND_AREA = 1e-6f;

}  // namespace

std::vector<QuadPiece> WrapPieces(const Vector2 corners[4], const Vector2 uvs[4], Vector2 offset) {
    offset.x -= std::floor(offset.x);
    offset.y -= std::floor(offset.y);
    if (!RunsAlongEdges(uvs)) {
        QuadPiece whole;
        for (int i = 0; i < 4; ++i) {
            whole.corners[i] = corners[i];
            whole.uvs[i] = uvs[i] + offset;
        }
        return {whole};
    }
    float u0 = uvs[0].x + offset.x, u1 = uvs[3].x + offset.x;
    float v0 = uvs[0].y + offset.y, v1 = uvs[1].y + offset.y;
    std::vector<float> sCuts = Cuts(u0, u1);
    std::vector<float> tCuts = Cuts(v0, v1);
    std::vector<QuadPiece> pieces;
    for (size_t j = 0; j + 1 < tCuts.size(); ++j) {
        float ta = tCuts[j], tb = tCuts[j + 1];
        float vShift = std::floor(Lerp(v0, v1, (ta + tb) * 0.5f));
        for (size_t i = 0; i + 1 < sCuts.size(); ++i) {
            float sa = sCuts[i], sb = sCuts[i + 1];
            float uShift = std::floor(Lerp(u0, u1, (sa + sb) * 0.5f));
            float ua = Lerp(u0, u1, sa) - uShift, ub = Lerp(u0, u1, sb) - uShift;
            float va = Lerp(v0, v1, ta) - vShift, vb = Lerp(v0, v1, tb) - vShift;
            QuadPiece piece{{PointAt(corners, sa, ta), PointAt(corners, sa, tb),
                             PointAt(corners, sb, tb), PointAt(corners, sb, ta)},
                            {{ua, va}, {ua, vb}, {ub, vb}, {ub, va}}};
            pieces.push_back(piece);
        }
    }
    return pieces;
}

std::vector<std::vector<Vertex>> ShineBand(const Vector2 corners[4], const Vector2 uvs[4],
                                           const Shade& shade, float strength) {
    std::vector<std::vector<Vertex>> halves;
    if (!shade.HasShine() || strength <= 0.0f)
        return halves;
    float half = shade.shineWidth * 0.5f;
    // Location 0 has the band just left of the texture, 1 just right of it.
    float centre = -half + shade.shineLocation * (1.0f + Shading::SHINE_SLANT + shade.shineWidth);
    std::vector<BandVertex> quad;
    for (int i = 0; i < 4; ++i)
        quad.push_back({corners[i], uvs[i], uvs[i].x + Shading::SHINE_SLANT * uvs[i].y});
    for (float side : {-1.0f, 1.0f}) {
        // Left half: from the band's edge up to its middle; right: back down.
        float outer = centre + side * half;
        std::vector<BandVertex> part = Clip(Clip(quad, outer, -side), centre, side);
        if (part.size() < 3 || DoubleArea(part) < MIN_BAND_AREA)
            continue;
        std::vector<Vertex> polygon;
        for (const BandVertex& v : part) {
            float light = strength * Mathf::Clamp01(1.0f - std::fabs(v.d - centre) / half);
            polygon.push_back({v.position, Color(light, light, light, 1.0f), v.uv});
        }
        halves.push_back(std::move(polygon));
    }
    return halves;
}

}  // namespace Engine::MaterialEffects
