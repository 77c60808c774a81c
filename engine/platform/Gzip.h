#pragma once
// gzip streams over zlib.
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Engine::Gzip {

class GzipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<uint8_t> Compress(const std::vector<uint8_t>& data);
// Throws GzipError for a broken, truncated or non-gzip stream.
std::vector<uint8_t> Decompress(const std::vector<uint8_t>& data);
// True when the bytes begin with the gzip magic 1f 8b.
bool HasGzipHeader(const std::vector<uint8_t>& data);

}  // namespace Engine::Gzip
