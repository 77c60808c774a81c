#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace Engine {
// Reads a PNG's size from its header; no pixels are decoded.
std::shared_ptr<Texture> NullLoadTexture(const std::filesystem::path& file, std::string& error);
}  // namespace Engine
