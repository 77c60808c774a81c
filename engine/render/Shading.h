#pragma once
// The few material effects the back ends can draw. A material names its
// shader; the engine reads that shader's properties from the material and
// from a renderer's property block:
//   every shader      "_Color" tints what is drawn;
//   "Sprites/HitEffect"  "_HitEffectBlend" (0..1) blends the sprite toward
//                     "_HitColor" (white unless set), the hit flash of units;
//   text presets      see engine/ui/TextShading.h.
// Unknown shaders draw as the default sprite shader.
#include "engine/core/Math.h"

namespace Engine {

class Material;
class MaterialPropertyBlock;

struct Shade {
    Color tint = Color::White();
    float flash = 0.0f;  // 0..1, drawn as an additive pass
    Color flashColor = Color::White();
};

namespace Shading {
inline constexpr const char* COLOR = "_Color";
inline constexpr const char* HIT_EFFECT_SHADER = "Sprites/HitEffect";
inline constexpr const char* HIT_EFFECT_BLEND = "_HitEffectBlend";
inline constexpr const char* HIT_COLOR = "_HitColor";

Shade Resolve(const Material* material, const MaterialPropertyBlock* block);
}  // namespace Shading

}  // namespace Engine
