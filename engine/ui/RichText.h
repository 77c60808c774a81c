#pragma once
// Rich-text tags of UI texts: <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=red> (and the short #RGB, #RGBA forms), </color>; <size=18>,
// <size=150%>, <size=+4>, <size=-4>, </size>; <b>, </b>. Tags nest. A tag
// that is not one of these, or is malformed, is shown as the text it is; a
// closing tag with nothing open is dropped; an open tag that is never
// closed lasts to the end of the text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct RichSpan {
    std::string text;
    float size = 0.0f;
    bool bold = false;
    std::optional<Color> color;
    bool operator==(const RichSpan&) const = default;
};

namespace RichText {
// Spans in order; neighbouring text of the same style forms one span.
std::vector<RichSpan> Parse(std::string_view text, float baseSize, bool baseBold, bool richText);
// The text without its tags (what Parse would show).
std::string StripTags(std::string_view text);
bool TryParseColor(std::string_view value, Color& out);
}  // namespace RichText

}  // namespace Engine
