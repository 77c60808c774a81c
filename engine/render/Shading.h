#pragma once
// The few material effects the back ends can draw. A material names its
// shader; the engine reads that shader's properties from the material and
// from a renderer's property block:
//   every shader      "_Color" tints what is drawn;
//                     "_Glow" (0..1) lights the sprite's shape toward
//                     "_GlowColor" (white unless set), as cards and bars
//                     flash when bought;
//                     "_ShineLocation" (0..1), "_ShineWidth" and "_ShineGlow"
//                     sweep a slanted band of light across the texture from
//                     left to right, brightest at its middle; a zero width or
//                     glow draws no band;
//                     the texture offset of "_MainTex" (SetTextureOffset)
//                     shifts where the texture is read, wrapping round, so a
//                     strip of ground scrolls without end;
//   "Sprites/HitEffect"  "_HitEffectBlend" (0..1) blends the sprite toward
//                     "_HitColor" (white unless set), the hit flash of units;
//   "UI/GreyHue"      draws the texture and its colour in their grey (the
//                     locked look of unit cards and unaffordable buttons),
//                     then tints it;
//   text presets      see engine/ui/TextShading.h.
// Unknown shaders draw as the default sprite shader.
#include <string>

#include "engine/core/Math.h"

namespace Engine {

class Material;
class MaterialPropertyBlock;

struct Shade {
    Color tint = Color::White();
    float flash = 0.0f;  // 0..1, drawn as an additive pass
    Color flashColor = Color::White();
    float glow = 0.0f;  // 0..1, added to the flash pass
    Color glowColor = Color::White();
    float shineLocation = 0.0f;
    float shineWidth = 0.0f;  // in texture widths
    float shineGlow = 0.0f;
    Vector2 uvOffset;  // in texture sizes
    bool grey = false;

    bool HasShine() const { return shineWidth > 0.0f && shineGlow > 0.0f; }
    bool HasOffset() const { return uvOffset.x != 0.0f || uvOffset.y != 0.0f; }
};

namespace Shading {
inline constexpr const char* COLOR = "_Color";
inline constexpr const char* HIT_EFFECT_SHADER = "Sprites/HitEffect";
inline constexpr const char* HIT_EFFECT_BLEND = "_HitEffectBlend";
inline constexpr const char* HIT_COLOR = "_HitColor";
inline constexpr const char* GREY_HUE_SHADER = "UI/GreyHue";
inline constexpr const char* GLOW = "_Glow";
inline constexpr const char* GLOW_COLOR = "_GlowColor";
inline constexpr const char* SHINE_LOCATION = "_ShineLocation";
inline constexpr const char* SHINE_WIDTH = "_ShineWidth";
inline constexpr const char* SHINE_GLOW = "_ShineGlow";
inline constexpr const char* MAIN_TEX = "_MainTex";
// How far the band leans: its right edge is this many texture widths further
// right at the top than at the bottom.
inline constexpr float SHINE_SLANT = 0.3f;

Shade Resolve(const Material* material, const MaterialPropertyBlock* block);

// A texture property's offset, kept with the material's numbers.
void SetTextureOffset(Material& material, const std::string& texture, Vector2 offset);
Vector2 GetTextureOffset(const Material& material, const std::string& texture);
}  // namespace Shading

}  // namespace Engine
