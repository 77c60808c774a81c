#pragma once
// The drawing surface a back end offers. Coordinates are game-view pixels
// with the origin at the bottom-left, y up. Everything the engine draws goes
// through DrawTriangles in the order it is called: sorting is the engine's
// business (engine/render), not the back end's.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Texture;

struct Vertex {
    Vector2 position;  // game-view pixels
    Color color = Color::White();
    Vector2 uv;  // 0..1 across the texture, v up (0 at the bottom row)
};

// Flash adds the vertex colour wherever the texture is opaque, whatever the
// texture's own colours (the white of a hit flash over a red sprite).
enum class BlendMode { Alpha = 0, Additive = 1, Flash = 2 };

// One face of a font file at one pixel size. Bold is synthesised by the
// rasteriser, so one file serves both weights.
struct FontFace {
    std::string file;
    int faceIndex = 0;
    int pixelSize = 16;
    bool bold = false;
    bool operator==(const FontFace&) const = default;
};

struct FontMetrics {
    float ascent = 0.0f;   // pixels above the baseline
    float descent = 0.0f;  // pixels below the baseline (positive)
    float lineHeight = 0.0f;
};

// Turns text into white, alpha-covered textures that the engine tints. The
// null back end answers with estimated metrics, so layout still works
// headless and gives the same answer on every machine.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    virtual FontMetrics Metrics(const FontFace& face) = 0;
    // Advance width of a UTF-8 run in pixels.
    virtual float Measure(const FontFace& face, std::string_view utf8) = 0;
    virtual bool HasGlyph(const FontFace& face, char32_t codePoint) = 0;
    // A texture of the run (cached by the back end for a while); its height
    // is ascent + descent, the baseline `ascent` pixels below its top row.
    // Null when the run is empty or the face cannot be opened.
    virtual const Texture* Render(const FontFace& face, std::string_view utf8) = 0;
};

class Graphics {
public:
    virtual ~Graphics() = default;
    virtual void Clear(Color color) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    virtual Vector2 Size() const = 0;

    // Textured triangles (a null texture draws plain colour). Indices pick
    // vertices three at a time.
    virtual void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) = 0;
    // Later drawing is clipped to the rectangle; null lifts the clip.
    virtual void SetClipRect(const Rect* rect) = 0;
    // A texture made from RGBA8 pixels, top row first (as images are stored).
    virtual std::shared_ptr<Texture> CreateTexture(int width, int height, std::vector<uint8_t> rgba,
                                                   const std::string& name) = 0;
    virtual TextRasterizer& Text() = 0;
    // The texture with its colours turned to their grey (see Greyscale.h),
    // made once per texture and kept while the texture lives; null when the
    // back end cannot read the texture.
    virtual const Texture* Greyscale(const Texture& texture) = 0;
    // The last drawn frame as RGBA8, top row first; false where nothing draws.
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height,
                            std::string& error) = 0;
    // False for the null back end: callers may skip work whose only result
    // is pixels.
    virtual bool Draws() const = 0;
};

}  // namespace Engine
