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

}  // namespace

Shade Resolve(const Material* material, const MaterialPropertyBlock* block) {
    Shade shade;
    if (material == nullptr && (block == nullptr || block->IsEmpty()))
        return shade;
    shade.tint = ColorOf(material, block, COLOR, Color::White());
    if (material != nullptr && material->shader == HIT_EFFECT_SHADER) {
        shade.flash = Mathf::Clamp01(FloatOf(material, block, HIT_EFFECT_BLEND, 0.0f));
        shade.flashColor = ColorOf(material, block, HIT_COLOR, Color::White());
    }
    return shade;
}

}  // namespace Engine::Shading
