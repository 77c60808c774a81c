#include "engine/backend/null/NullTextures.h"

#include "engine/platform/Files.h"

namespace Engine {

std::shared_ptr<Texture> NullLoadTexture(const std::filesystem::path& file, std::string& error) {
    auto bytes = Files::ReadBytes(file);
    if (!bytes) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto& b = *bytes;
    if (b.size() < 24 || !std::equal(kSignature, kSignature + 8, b.begin())) {
        error = file.string() + " is not a PNG image";
        return nullptr;
    }
    auto be32 = [&](size_t at) {
        return static_cast<int>((b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]);
    };
    auto texture = std::make_shared<Texture>();
    texture->SetSize(be32(16), be32(20));
    texture->SetName(file.stem().string());
    return texture;
}

}  // namespace Engine
