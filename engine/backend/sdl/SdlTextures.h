#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

struct SDL_Renderer;

namespace Engine {
// Decodes an image through SDL2_image and uploads it to the renderer.
std::shared_ptr<Texture> SdlLoadTexture(SDL_Renderer* renderer, const std::filesystem::path& file,
                                        std::string& error);
}  // namespace Engine
