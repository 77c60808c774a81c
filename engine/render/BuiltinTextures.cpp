/*
 * Paints a white dot whose alpha fades from the centre, creates it on first use and shares it
 * until a static reset. Callers must not keep the pointer across that reset.
 */
#include "engine/render/BuiltinTextures.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/backend/Graphics.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"

namespace Engine::BuiltinTextures {
namespace {

std::shared_ptr<Texture> MakeDot(Graphics& graphics) {
    constexpr int SIZE = 32;
    std::vector<uint8_t> rgba(SIZE * SIZE * 4);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // Samples at pixel centres to keep the dot symmetric: columns 0 and 31 map to -0.96875
            // and 0.96875.
            float dx = (static_cast<float>(x) + 0.5f) / SIZE * 2.0f - 1.0f;
            float dy = (static_cast<float>(y) + 0.5f) / SIZE * 2.0f - 1.0f;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = Mathf::Clamp01(1.0f - d);
            size_t at = static_cast<size_t>(y * SIZE + x) * 4;
            rgba[at] = rgba[at + 1] = rgba[at + 2] = 255;
            // Squaring softens the edge: halfway out, a is 0.5 and the stored alpha is 63.
            rgba[at + 3] = static_cast<uint8_t>(a * a * 255.0f);
        }
    }
    return graphics.CreateTexture(SIZE, SIZE, std::move(rgba), "ParticleDot");
}

}  // namespace

const Texture* ParticleDot() {
    static std::shared_ptr<Texture> dot;
    if (!dot) {
        Graphics* graphics = Runtime::GetBackend().GetGraphics();
        // The missing texture is not remembered, so a later call tries again.
        if (graphics == nullptr)
            return nullptr;
        dot = MakeDot(*graphics);
        StaticReset::Register("Engine.BuiltinTextures", [] { dot.reset(); });
    }
    return dot.get();
}

}  // namespace Engine::BuiltinTextures
