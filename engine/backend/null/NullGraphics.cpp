/*
 * Answers text and texture requests with objects that have a size but are not drawn. Render
 * measures a run and caches a texture of that size by face and text. Textures from CreateTexture
 * also carry a handle, by which Greyscale finds their grey copy.
 */
#include "engine/backend/null/NullGraphics.h"

#include <cmath>

#include "engine/render/Utf8.h"

namespace Engine {

FontMetrics NullTextRasterizer::Metrics(const FontFace& face) {
    auto size = static_cast<float>(face.pixelSize);
    // A 20-pixel face gives 16 above the baseline, 4 below it and a line height of 24.
    return {size * 0.8f, size * 0.2f, size * 1.2f};
}

float NullTextRasterizer::Measure(const FontFace& face, std::string_view utf8) {
    float width = 0.0f;
    // Next moves the position on, so the loop has no step of its own. One wide and one other
    // character at 20 pixels give 1.55 * 20 = 31.
    for (size_t at = 0; at < utf8.size();)
        width += Utf8::IsWide(Utf8::Next(utf8, at)) ? 1.0f : 0.55f;
    return width * static_cast<float>(face.pixelSize);
}

const Texture* NullTextRasterizer::Render(const FontFace& face, std::string_view utf8) {
    if (utf8.empty())
        return nullptr;
    std::string key = face.file + "|" + std::to_string(face.faceIndex) + "|" +
                      std::to_string(face.pixelSize) + (face.bold ? "b|" : "|") + std::string(utf8);
    auto& slot = _cache[key];
    if (!slot) {
        slot = std::make_shared<Texture>();
        slot->SetSize(static_cast<int>(std::ceil(Measure(face, utf8))),
                      static_cast<int>(std::ceil(Metrics(face).lineHeight)));
    }
    // Headless runs can show endless distinct texts (timers, counters).
    if (_cache.size() > 4096) {
        // Holds the new texture through the clear, which destroys the slot itself. The other
        // cached textures lose their owner here, so pointers from earlier calls must not be kept
        // for long.
        auto keep = slot;
        _cache.clear();
        _cache[key] = keep;
        return keep.get();
    }
    return slot.get();
}

std::shared_ptr<Texture> NullGraphics::CreateTexture(int width, int height,
                                                     std::vector<uint8_t> rgba,
                                                     const std::string& name) {
    auto texture = std::make_shared<Texture>();
    texture->SetName(name);
    texture->SetSize(width, height);
    texture->pixels = std::move(rgba);
    texture->native = NullTextureHandle();
    return texture;
}

const Texture* NullGraphics::Greyscale(const Texture& texture) {
    if (!texture.native)
        return nullptr;
    return _greys.Find(texture.native, [&texture] {
        auto copy = std::make_shared<Texture>();
        copy->SetName(texture.Name() + " (grey)");
        copy->SetSize(texture.Width(), texture.Height());
        // Greying a copy leaves the original's colours alone; a texture without pixels passes on
        // just its name and size.
        copy->pixels = texture.pixels;
        Grey::Pixels(copy->pixels);
        copy->native = NullTextureHandle();
        return copy;
    });
}

std::shared_ptr<void> NullTextureHandle() {
    // Each call allocates its own byte, since the address is the key in the grey cache.
    return std::make_shared<char>(0);
}

}  // namespace Engine
