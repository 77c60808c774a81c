#pragma once
// How the engine's small value types read from JSON content (templates,
// materials, animator tracks). Vectors are arrays ([x, y] or [x, y, z]) or
// objects with x, y, z; colours are "#RRGGBB", "#RRGGBBAA" or arrays of 0..1
// floats; rectangles are [x, y, width, height]; rotations are Euler degrees.
#include "engine/core/Math.h"
#include "engine/platform/Json.h"

namespace Engine {

void from_json(const Json& j, Vector2& v);
void from_json(const Json& j, Vector3& v);
void from_json(const Json& j, Color& c);
void from_json(const Json& j, Rect& r);
void from_json(const Json& j, Quaternion& q);

}  // namespace Engine
