/*
 * Checks a PNG's signature and first chunk name, then returns a texture with the size found there,
 * the file's stem as its name and no pixels. Failures return null with a reason.
 */
#include "engine/backend/null/NullTextures.h"

#include <algorithm>

#include "engine/backend/null/NullGraphics.h"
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
    // The first chunk of every PNG is its header, which holds the size.
    static const uint8_t kHeader[4] = {'I', 'H', 'D', 'R'};
    // Signature 8, chunk length 4, chunk name 4, then width at 16 and height at 20: 24 bytes,
    // tested first so the reads stay in range.
    if (b.size() < 24 || !std::equal(kSignature, kSignature + 8, b.begin()) ||
        !std::equal(kHeader, kHeader + 4, b.begin() + 12)) {
        error = file.string() + " is not a PNG image";
        return nullptr;
    }
    // PNG stores the high byte first: 00 00 02 1C is 540. From 0x80000000 up the result is
    // negative and fails the size check.
    auto be32 = [&](size_t at) {
        return static_cast<int>((b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]);
    };
    int width = be32(16);
    int height = be32(20);
    if (width <= 0 || height <= 0) {
        error = file.string() + " has no pixels";
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->SetSize(width, height);
    texture->SetName(file.stem().string());
    texture->native = NullTextureHandle();
    return texture;
}

}  // namespace Engine
