#pragma once
// A UI text: UTF-8 with rich-text tags, aligned and wrapped inside its
// rectangle, optionally shrunk to fit, drawn in its font (falling back to
// the other system font glyph by glyph) with a font material preset for
// outline and shadow.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class Font;
class Material;

enum class TextAlignment {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8
};
enum class FontStyle { Normal = 0, Bold = 1 };
enum class TextOverflow { Overflow = 0, Truncate = 1 };
bool TryParseEnumName(std::string_view name, TextAlignment& out);
bool TryParseEnumName(std::string_view name, FontStyle& out);
bool TryParseEnumName(std::string_view name, TextOverflow& out);

class Text : public Graphic {
public:
    std::string text;
    std::shared_ptr<Font> font;  // null: the default (DejaVu Sans, Noto Sans CJK TC)
    // A preset of the font (outline, shadow...); null draws plain.
    std::shared_ptr<Material> fontSharedMaterial;
    float fontSize = 36.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool enableWordWrapping = true;
    TextOverflow overflowMode = TextOverflow::Overflow;
    bool richText = true;
    bool enableAutoSizing = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    float lineSpacing = 0.0f;  // extra, in hundredths of the font size

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }
    // Takes the font's preset of that name; false (and no change) when it has none.
    bool SetFontMaterialPreset(std::string_view presetName);

    // The layout as drawn now (at the canvas's scale).
    const TextLayoutResult& CurrentLayout();
    int LineCount() { return CurrentLayout().lineCount; }
    // The size used after shrinking to fit.
    float FontSizeUsed();
    Vector2 PreferredValues();
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // Forgets cached layouts, as after changing a font file.
    void ForceMeshUpdate() { _cache.clear(); }

    void Populate(UiPainter& painter) override;

private:
    struct Request {
        std::string text;
        float size;
        Rect rect;
        float pixelsPerUnit;
        bool wrap;
        bool truncate;
        int alignment;
        bool bold;
        bool rich;
        float lineSpacing;
        const Font* font;
        bool operator==(const Request&) const = default;
    };
    struct Cached {
        Request request;
        TextLayoutResult result;
    };
    const TextLayoutResult& LayoutFor(const Request& request) const;
    Request BaseRequest(float pixelsPerUnit) const;
    float FitSize(Request request) const;
    float EstimatedPixelsPerUnit() const;
    void DrawRuns(UiPainter& painter, const TextLayoutResult& layout, float pixelsPerUnit,
                  Vector2 offset, const Color* override, Color tint);

    mutable std::vector<Cached> _cache;  // most recent first
    float _usedSize = 0.0f;
};

}  // namespace Engine
