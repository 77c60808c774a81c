/*
 * Flattens a material and a renderer's property block into one Shade of plain numbers and colours.
 * Resolve looks most properties up in the block first, then in the material, then takes a
 * fallback. A texture offset is stored as two ordinary floats on the material, so its setter and
 * getter agree only through the key they both build.
 */
#include "engine/render/Shading.h"

#include "engine/assets/Asset.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine::Shading {
namespace {

float FloatOf(const Material* m, const MaterialPropertyBlock* b, const char* name, float fallback) {
    if (b != nullptr && b->HasFloat(name))
        return b->GetFloat(name);
    return m != nullptr ? m->GetFloat(name, fallback) : fallback;
}

Color ColorOf(const Material* m, const MaterialPropertyBlock* b, const char* name, Color fallback) {
    if (b != nullptr && b->HasColor(name))
        return b->GetColor(name);
    return m != nullptr ? m->GetColor(name, fallback) : fallback;
}

std::string OffsetKey(const std::string& texture, char axis) {
    // "_MainTex" with 'x' gives "_MainTex_Offset.x".
    return texture + "_Offset." + axis;
}

}  // namespace

Shade Resolve(const Material* material, const MaterialPropertyBlock* block) {
    Shade shade;
    // A default Shade already describes this case, so the lookups are skipped.
    if (material == nullptr && (block == nullptr || block->IsEmpty()))
        return shade;
    shade.tint = ColorOf(material, block, COLOR, Color::White());
    // The flash needs this shader on the material; a blend set in the block alone does nothing
    // under another one.
    if (material != nullptr && material->shader == HIT_EFFECT_SHADER) {
        shade.flash = Mathf::Clamp01(FloatOf(material, block, HIT_EFFECT_BLEND, 0.0f));
        shade.flashColor = ColorOf(material, block, HIT_COLOR, Color::White());
    }
    shade.grey = material != nullptr && material->shader == GREY_HUE_SHADER;
    shade.glow = Mathf::Clamp01(FloatOf(material, block, GLOW, 0.0f));
    shade.glowColor = ColorOf(material, block, GLOW_COLOR, Color::White());
    shade.shineLocation = FloatOf(material, block, SHINE_LOCATION, 0.0f);
    shade.shineWidth = FloatOf(material, block, SHINE_WIDTH, 0.0f);
    shade.shineGlow = Mathf::Clamp01(FloatOf(material, block, SHINE_GLOW, 0.0f));
    // The offset comes from the material only, so a property block cannot override it.
    if (material != nullptr)
        shade.uvOffset = GetTextureOffset(*material, MAIN_TEX);
    return shade;
}

void SetTextureOffset(Material& material, const std::string& texture, Vector2 offset) {
    material.SetFloat(OffsetKey(texture, 'x'), offset.x);
    material.SetFloat(OffsetKey(texture, 'y'), offset.y);
}

Vector2 GetTextureOffset(const Material& material, const std::string& texture) {
    return {material.GetFloat(OffsetKey(texture, 'x'), 0.0f),
            material.GetFloat(OffsetKey(texture, 'y'), 0.0f)};
}

}  // namespace Engine::Shading
