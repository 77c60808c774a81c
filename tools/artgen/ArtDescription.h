#pragma once
// Readable descriptions of placeholder sprites, as content/art/*.json holds
// them. Coordinates are image pixels from the top-left corner.
//
//   {
//     "styles": {                       shared looks, with $parameters
//       "unit": { "size": [96, 128],
//                 "shapes": [ { "shape": "circle", "center": [48, 30], "radius": 20,
//                               "fill": "$primary", "outline": "$secondary",
//                               "outlineWidth": 4 } ],
//                 "label": { "at": [48, 80], "size": 28, "color": "#FFFFFF" } } },
//     "sprites": [
//       { "name": "unit_human_melee", "style": "unit",
//         "primary": "#3A7BD5", "secondary": "#DDEEFF", "label": "HM" },
//       { "name": "ui_white", "size": [4, 4], "background": "#FFFFFF" } ]
//   }
//
// Shapes: "rect" (rect [x, y, w, h], optional corner "radius"), "circle"
// (center, radius), "ellipse" (center, radii [rx, ry]), "polygon" (points
// [[x, y], ...]). Each has an optional "fill" and an "outline" with its
// "outlineWidth". Colours are "#RRGGBB" or "#RRGGBBAA". A sprite's own
// "shapes" are drawn after its style's; its "label" text is drawn last, and
// after it the "badge", a second text placed like the label (a tier numeral
// in a corner, say); a sprite gives either text as a plain string.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ArtGen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

struct Shape {
    enum class Kind { Rect, Circle, Ellipse, Polygon };
    Kind kind = Kind::Rect;
    std::vector<std::array<float, 2>>
        points;           // rect: corner and size; circle/ellipse: centre and radii
    float radius = 0.0f;  // rect corners
    std::optional<Rgba> fill;
    std::optional<Rgba> outline;
    float outlineWidth = 0.0f;
};

struct Label {
    std::string text;
    std::array<float, 2> at{0, 0};  // centre of the text
    float size = 24.0f;
    Rgba color{1, 1, 1, 1};
};

struct SpriteArt {
    std::string name;
    std::string source;  // description file, for messages
    int width = 0;
    int height = 0;
    Rgba background;
    std::vector<Shape> shapes;
    std::optional<Label> label;
    std::optional<Label> badge;
};

// Reads every sprite of one description file; throws with the file, the
// sprite and the field in the message when the description is wrong.
std::vector<SpriteArt> ReadDescriptions(const nlohmann::json& document, const std::string& file);
bool ParseColor(const std::string& text, Rgba& out);

}  // namespace ArtGen
