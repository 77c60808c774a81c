#pragma once
// Lays styled text out in a rectangle: lines broken at spaces (and between
// ideographs, which need no spaces), hard breaks at '\n', each line aligned
// and the block placed vertically. Glyphs the first face lacks come from the
// fallback face. Sizes are in the text's local units; faces are rasterised
// at `pixelsPerUnit` times their size, so text is sharp at any scale.
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Graphics.h"
#include "engine/core/Math.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RichText.h"

namespace Engine {

enum class HorizontalAlign { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlign { Top = 0, Middle = 1, Bottom = 2 };

struct TextLayoutSettings {
    Rect rect;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
    bool truncate = false;     // drop lines that end below the rectangle
    float lineSpacing = 0.0f;  // extra space between lines, in hundredths of the size
    float pixelsPerUnit = 1.0f;
    Fonts::Resolved faces;
};

// One piece of text drawn in one face and colour.
struct TextRun {
    std::string text;
    FontFace face;
    std::optional<Color> color;  // a colour tag's; otherwise the text's own
    Vector2 origin;              // left end of the baseline
    float width = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
};

struct TextLayoutResult {
    std::vector<TextRun> runs;
    Vector2 size;  // widest line, total height
    int lineCount = 0;
};

namespace TextLayout {
TextLayoutResult Layout(const std::vector<RichSpan>& spans, const TextLayoutSettings& settings,
                        TextRasterizer& rasterizer);
}

}  // namespace Engine
