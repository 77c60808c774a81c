// Grey copies of textures for the grey-hue material. A texture made from
// pixels still holds them; one loaded from a file lives only on the renderer
// and is read back once through a target texture.
#include <SDL.h>

#include "engine/assets/Asset.h"
#include "engine/backend/sdl/SdlGraphics.h"

namespace Engine {

const Texture* SdlGraphics::Greyscale(const Texture& texture) {
    if (!texture.native)
        return nullptr;
    return _greys.Find(texture.native, [this, &texture]() -> std::shared_ptr<Texture> {
        int w = texture.Width();
        int h = texture.Height();
        std::vector<uint8_t> rgba = texture.pixels;
        if (rgba.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4 &&
            !ReadTexture(static_cast<SDL_Texture*>(texture.native.get()), w, h, rgba))
            return nullptr;
        Grey::Pixels(rgba);
        auto copy = CreateTexture(w, h, std::move(rgba), texture.Name() + " (grey)");
        if (!copy->native)
            return nullptr;
        // The renderer holds the copy; nothing reads its pixels again.
        copy->pixels = {};
        return copy;
    });
}

bool SdlGraphics::ReadTexture(SDL_Texture* texture, int width, int height,
                              std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0)
        return false;
    SDL_Texture* target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA8888,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr)
        return false;
    bool read = false;
    CopyOnto(target, texture, SDL_Color{0, 0, 0, 0}, [&] {
        rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
        read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                                    width * 4) == 0;
    });
    SDL_DestroyTexture(target);
    return read;
}

}  // namespace Engine
