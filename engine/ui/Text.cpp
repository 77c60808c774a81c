/*
 * Turns the text's fields into a layout request, picks a font size, and draws the resulting runs
 * as textured rectangles. Measuring and drawing both go through LayoutFor, which keeps a few
 * recent layouts keyed by the whole request, so a changed field leads to a new layout without any
 * dirty flag. Populate uses the painter's real scale; the measuring methods estimate it from the
 * canvas.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/animation/AnimatedProperties.h"
#include "engine/assets/Asset.h"
#include "engine/backend/Graphics.h"
#include "engine/core/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicFields.h"
#include "engine/ui/TextShading.h"
#include "engine/ui/UiPainter.h"

namespace Engine {
namespace {

constexpr size_t CACHE_SLOTS = 4;
// Stands for "no limit" in a layout rectangle.
constexpr float UNBOUNDED = 1e7f;

// Null before the runtime is initialised or when the backend has no graphics; layouts then come
// out empty and nothing is drawn.
TextRasterizer* Rasterizer() {
    if (!Runtime::IsInitialized())
        return nullptr;
    Graphics* g = Runtime::GetBackend().GetGraphics();
    return g != nullptr ? &g->Text() : nullptr;
}

}  // namespace

bool TryParseEnumName(std::string_view name, TextAlignment& out) {
    // The order must match the values of TextAlignment, since the index is cast straight to the
    // enum.
    static const char* const NAMES[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                        "Right",   "BottomLeft", "Bottom",   "BottomRight"};
    for (int i = 0; i < 9; ++i) {
        if (name == NAMES[i]) {
            out = static_cast<TextAlignment>(i);
            return true;
        }
    }
    return false;
}

bool TryParseEnumName(std::string_view name, FontStyle& out) {
    if (name == "Normal")
        out = FontStyle::Normal;
    else if (name == "Bold")
        out = FontStyle::Bold;
    else
        return false;
    return true;
}

bool TryParseEnumName(std::string_view name, TextOverflow& out) {
    if (name == "Overflow")
        out = TextOverflow::Overflow;
    else if (name == "Truncate")
        out = TextOverflow::Truncate;
    else
        return false;
    return true;
}

ZEMBRANT_REGISTER_COMPONENT(
    Text, "Text", AddGraphicFields(r), r.Field("text", &Text::text), r.Field("font", &Text::font),
    r.Field("fontSharedMaterial", &Text::fontSharedMaterial), r.Field("fontSize", &Text::fontSize),
    r.Field("fontStyle", &Text::fontStyle), r.Field("alignment", &Text::alignment),
    r.Field("enableWordWrapping", &Text::enableWordWrapping),
    r.Field("overflowMode", &Text::overflowMode), r.Field("richText", &Text::richText),
    r.Field("enableAutoSizing", &Text::enableAutoSizing),
    r.Field("fontSizeMin", &Text::fontSizeMin), r.Field("fontSizeMax", &Text::fontSizeMax),
    r.Field("lineSpacing", &Text::lineSpacing),
    AnimatedProperties::RegisterColor<Text>("color", [](Text& t, Color c) { t.color = c; }));

bool Text::SetFontMaterialPreset(std::string_view presetName) {
    if (!font)
        return false;
    for (const auto& preset : font->materialPresets) {
        // Empty slots in the preset list are skipped, and the first match wins.
        if (preset && preset->Name() == presetName) {
            fontSharedMaterial = preset;
            return true;
        }
    }
    return false;
}

float Text::EstimatedPixelsPerUnit() const {
    // What the painter will find when the canvas draws this text.
    const Canvas* canvas = GetCanvas();
    Matrix4x4 toPixels = GetTransform()->LocalToWorldMatrix();
    if (canvas != nullptr)
        toPixels = canvas->ViewMatrix() * toPixels;
    // The length of a transformed unit x vector is the number of pixels per unit. The lower limit
    // keeps a text scaled to zero from giving a zero scale.
    return std::max(toPixels.MultiplyVector({1, 0, 0}).Magnitude(), 0.01f);
}

// Fills the request from the fields with the nominal fontSize; callers then replace the size, and
// the measuring ones the limits too. The scale goes in steps of 0.05: 1.33 * 20 = 26.6 rounds to
// 27, giving 1.35.
Text::Request Text::BaseRequest(float ppu) const {
    const RectTransform* rt = GetRectTransform();
    Rect rect = rt != nullptr ? rt->GetRect() : Rect(0, 0, UNBOUNDED, UNBOUNDED);
    // Layout at a rounded scale: a tweened scale re-rasterises in steps, not every frame.
    float rounded = std::max(std::round(ppu * 20.0f) / 20.0f, 0.05f);
    return {text,
            fontSize,
            rect,
            rounded,
            enableWordWrapping,
            overflowMode == TextOverflow::Truncate,
            static_cast<int>(alignment),
            fontStyle == FontStyle::Bold,
            richText,
            lineSpacing,
            font.get()};
}

// The returned reference points into the front cache slot and holds only until the next LayoutFor
// call, which may swap, insert or reallocate. A hit moves to the front, so the least recently used
// entries tend to be dropped first.
const TextLayoutResult& Text::LayoutFor(const Request& q) const {
    for (size_t i = 0; i < _cache.size(); ++i) {
        if (_cache[i].request == q) {
            if (i != 0)
                std::swap(_cache[0], _cache[i]);
            return _cache[0].result;
        }
    }
    TextLayoutSettings s;
    s.rect = q.rect;
    // The alignment is a 3 by 3 grid stored row by row. BottomLeft is 6: 6 % 3 = 0 gives the left
    // column, 6 / 3 = 2 the bottom row.
    s.horizontal = static_cast<HorizontalAlign>(q.alignment % 3);
    s.vertical = static_cast<VerticalAlign>(q.alignment / 3);
    s.wrap = q.wrap;
    s.truncate = q.truncate;
    s.lineSpacing = q.lineSpacing;
    s.pixelsPerUnit = q.pixelsPerUnit;
    s.faces = Fonts::Resolve(q.font);
    Cached entry{q, {}};
    if (TextRasterizer* r = Rasterizer())
        entry.result = TextLayout::Layout(RichText::Parse(q.text, q.size, q.bold, q.rich), s, *r);
    _cache.insert(_cache.begin(), std::move(entry));
    if (_cache.size() > CACHE_SLOTS)
        _cache.pop_back();
    return _cache[0].result;
}

// Takes the request by value, so trying sizes leaves the caller's copy alone.
float Text::FitSize(Request q) const {
    if (!enableAutoSizing)
        return q.size;
    auto fits = [&](float size) {
        q.size = size;
        const TextLayoutResult& r = LayoutFor(q);
        // With wrapping on, only the height is tested, since lines break at the width. The small
        // margin absorbs rounding.
        return r.size.y <= q.rect.height + 1e-3f && (q.wrap || r.size.x <= q.rect.width + 1e-3f);
    };
    float lo = std::min(fontSizeMin, fontSizeMax);
    float hi = std::max(fontSizeMin, fontSizeMax);
    // The largest size is tried first, which settles short texts with one layout and lets a
    // fractional maximum be used as it is.
    if (fits(hi))
        return hi;
    // Whole sizes, largest that fits; the minimum when none does.
    int a = static_cast<int>(std::ceil(lo));
    int b = static_cast<int>(std::floor(hi));
    int best = a;
    // A binary search, which relies on smaller sizes fitting whenever a larger one does. From 18
    // to 72 it tries 45 first, then 46 to 72 if that fits or 18 to 44 if not.
    while (a <= b) {
        int mid = (a + b) / 2;
        if (fits(static_cast<float>(mid))) {
            best = mid;
            a = mid + 1;
        } else {
            b = mid - 1;
        }
    }
    return static_cast<float>(best);
}

const TextLayoutResult& Text::CurrentLayout() {
    Request q = BaseRequest(EstimatedPixelsPerUnit());
    q.size = _usedSize = FitSize(q);
    // Asked for again because the last size tried in FitSize need not be the one chosen.
    return LayoutFor(q);
}

float Text::FontSizeUsed() {
    // Run for its side effect: it refreshes _usedSize, which could otherwise date from an earlier
    // text or rectangle.
    CurrentLayout();
    return _usedSize;
}

Vector2 Text::PreferredValues() {
    return {PreferredWidth(), PreferredHeight()};
}

float Text::PreferredWidth() const {
    Request q = BaseRequest(EstimatedPixelsPerUnit());
    q.rect = Rect(0, 0, UNBOUNDED, UNBOUNDED);
    q.wrap = false;
    q.truncate = false;
    // With auto sizing the largest size is measured. The fitted size depends on the current
    // rectangle, and a preferred width taken from it would depend on the width already given.
    q.size = enableAutoSizing ? std::max(fontSizeMin, fontSizeMax) : fontSize;
    return LayoutFor(q).size.x;
}

float Text::PreferredHeight() const {
    Request q = BaseRequest(EstimatedPixelsPerUnit());
    // Only the height is freed; the width stays, as it decides where lines wrap and so how many
    // there are.
    q.rect.height = UNBOUNDED;
    q.truncate = false;
    q.size = enableAutoSizing ? std::max(fontSizeMin, fontSizeMax) : fontSize;
    return LayoutFor(q).size.y;
}

// Draws all runs once, shifted by offset. A non-null override replaces both the text's and the
// tags' colours, as an underlay or outline needs. The ppu must be the one the layout was made
// with, because textures are rasterised in those pixels: 27 pixels at 1.35 cover 20 units.
void Text::DrawRuns(UiPainter& painter, const TextLayoutResult& layout, float ppu, Vector2 offset,
                    const Color* override, Color tint) {
    TextRasterizer* raster = Rasterizer();
    if (raster == nullptr)
        return;
    for (const TextRun& run : layout.runs) {
        const Texture* texture = raster->Render(run.face, run.text);
        if (texture == nullptr)
            continue;
        float w = static_cast<float>(texture->Width()) / ppu;
        float h = static_cast<float>(texture->Height()) / ppu;
        // y grows upwards: the baseline plus the ascent is the top edge, and the rectangle hangs
        // down from it.
        float top = run.origin.y + run.ascent + offset.y;
        Rect local(run.origin.x + offset.x, top - h, w, h);
        Color c = color;
        if (override != nullptr) {
            c = *override;
            // The text's alpha still applies, so effects and tagged runs fade along with it: 0.5
            // on a text at 0.5 gives 0.25.
            c.a *= color.a;
        } else if (run.color) {
            c = *run.color;
            c.a *= color.a;
        }
        painter.Rect(local, Rect(0, 0, 1, 1), texture, c * tint);
    }
}

void Text::Populate(UiPainter& painter) {
    if (text.empty())
        return;
    float ppu = std::max(painter.PixelsPerUnit(), 0.01f);
    Request q = BaseRequest(ppu);
    q.size = _usedSize = FitSize(q);
    // This reference stays valid through the draws below, as DrawRuns does not call LayoutFor.
    const TextLayoutResult& layout = LayoutFor(q);
    // The rounded scale of the layout, not the painter's own ppu, so glyph sizes agree with run
    // positions.
    float drawPpu = q.pixelsPerUnit;
    TextShade shade = TextShading::Resolve(fontSharedMaterial.get());
    if (shade.underlayColor.a > 0.0f)
        DrawRuns(painter, layout, drawPpu, shade.underlayOffset, &shade.underlayColor,
                 Color::White());
    if (shade.outlineWidth > 0.0f) {
        float w = shade.outlineWidth;
        // About 1 / √2, so the diagonal copies lie as far out as the straight ones: for w = 2, d
        // is 1.414 and the diagonal is 2 long.
        float d = w * 0.7071f;
        const Vector2 offsets[8] = {{w, 0}, {-w, 0}, {0, w},  {0, -w},
                                    {d, d}, {d, -d}, {-d, d}, {-d, -d}};
        for (Vector2 o : offsets)
            DrawRuns(painter, layout, drawPpu, o, &shade.outlineColor, Color::White());
    }
    // Drawn last so that the face covers the underlay and the outline copies.
    DrawRuns(painter, layout, drawPpu, {}, nullptr, shade.face);
}

}  // namespace Engine
