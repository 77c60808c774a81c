/*
 * Decodes an image file into a Texture holding either a renderer texture or, failing that, a
 * tightly packed copy of the pixels. The SDL surfaces are only steps on the way and are freed
 * here; a null result comes with a message in error.
 */
#include "engine/backend/sdl/SdlTextures.h"

#include "engine/backend/sdl/SdlGraphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>

namespace Engine {

std::shared_ptr<Texture> SdlLoadTexture(SDL_Renderer* renderer, const std::filesystem::path& file,
                                        std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        error = "cannot decode " + file.string() + ": " + IMG_GetError();
        return nullptr;
    }
    // Gives R, G, B, A byte order whatever the file held, so the code below can count on four
    // bytes per pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = "cannot convert " + file.string() + ": " + SDL_GetError();
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->SetName(file.stem().string());
    texture->SetSize(rgba->w, rgba->h);
    // A failed upload is not an error: native stays empty and the pixel copy below takes over.
    if (renderer != nullptr) {
        SDL_Texture* native = SDL_CreateTextureFromSurface(renderer, rgba);
        if (native != nullptr) {
            SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
            MarkIfOpaque(native, static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h,
                         rgba->pitch);
            // Adopted, so a sprite that outlives its renderer does not free
            // the texture a second time.
            texture->native = AdoptSdlTexture(native);
        }
    }
    if (!texture->native) {
        // No renderer to take it now: keep the pixels for a later upload.
        const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
        texture->pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
        // Goes row by row because pitch may be larger than w * 4; the padding at each row's end is
        // left out.
        for (int y = 0; y < rgba->h; ++y) {
            std::copy_n(rows + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                        static_cast<size_t>(rgba->w) * 4,
                        texture->pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
        }
    }
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace Engine
