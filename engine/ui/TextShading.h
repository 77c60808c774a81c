#pragma once
// Properties a font material preset gives a text (all optional):
//   "_FaceColor"       multiplies the text's colour;
//   "_OutlineWidth"    in the text's units, and "_OutlineColor" (black);
//   "_UnderlayColor"   a shadow (none while its alpha is 0), moved by
//   "_UnderlayOffsetX" and "_UnderlayOffsetY" in the text's units.
#include "engine/core/Math.h"

namespace Engine {

class Material;

struct TextShade {
    Color face = Color::White();
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Black();
    Color underlayColor = Color::Clear();
    Vector2 underlayOffset;
};

namespace TextShading {
inline constexpr const char* FACE_COLOR = "_FaceColor";
inline constexpr const char* OUTLINE_WIDTH = "_OutlineWidth";
inline constexpr const char* OUTLINE_COLOR = "_OutlineColor";
inline constexpr const char* UNDERLAY_COLOR = "_UnderlayColor";
inline constexpr const char* UNDERLAY_OFFSET_X = "_UnderlayOffsetX";
inline constexpr const char* UNDERLAY_OFFSET_Y = "_UnderlayOffsetY";

TextShade Resolve(const Material* preset);
}  // namespace TextShading

}  // namespace Engine
