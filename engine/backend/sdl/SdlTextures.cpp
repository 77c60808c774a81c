#include "engine/backend/sdl/SdlTextures.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {

std::shared_ptr<Texture> SdlLoadTexture(SDL_Renderer* renderer, const std::filesystem::path& file,
                                        std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        error = "cannot decode " + file.string() + ": " + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = "cannot convert " + file.string() + ": " + SDL_GetError();
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->SetName(file.stem().string());
    texture->SetSize(rgba->w, rgba->h);
    if (renderer != nullptr) {
        SDL_Texture* native = SDL_CreateTextureFromSurface(renderer, rgba);
        if (native != nullptr) {
            SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
            texture->native = std::shared_ptr<void>(
                native, [](void* t) { SDL_DestroyTexture(static_cast<SDL_Texture*>(t)); });
        }
    }
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace Engine
