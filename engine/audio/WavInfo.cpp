/*
 * Works out a WAVE file's length by walking its chunks: the format chunk gives the bytes per
 * second, and the data chunk's size is divided by it without reading any samples. A file that ends
 * early or is not plain PCM gives an empty result.
 */
#include "engine/audio/WavInfo.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace Engine {
namespace {

// The casts keep a high top byte out of an int's sign bit. Bytes 44 AC 00 00 give 44100.
uint32_t Le32(const unsigned char* b) {
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
           (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

uint16_t Le16(const unsigned char* b) {
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

}  // namespace

std::optional<double> WavDuration(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    uint32_t byteRate = 0;
    // Chunks follow one another; the format chunk comes before the data.
    for (int guard = 0; guard < 64; ++guard) {
        std::array<unsigned char, 8> header{};
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size()))
            return std::nullopt;
        uint32_t size = Le32(header.data() + 4);
        if (std::memcmp(header.data(), "fmt ", 4) == 0 && size >= 16) {
            std::array<unsigned char, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size()))
                return std::nullopt;
            byteRate = Le32(fmt.data() + 8);
            if (Le16(fmt.data()) != 1 || byteRate == 0)
                return std::nullopt;
            // Leaves only the unread rest to skip: 2 bytes for a chunk of 18.
            size -= 16;
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            if (byteRate == 0)
                return std::nullopt;
            // 88200 bytes at 44100 a second give 2.0.
            return static_cast<double>(size) / byteRate;
        }
        // Chunks are padded to an even length, so one of 5 bytes takes 6; otherwise the next
        // header would be read one byte off.
        in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
    return std::nullopt;
}

}  // namespace Engine
