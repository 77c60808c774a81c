#include "tools/soundgen/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace SoundGen {
namespace {

void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

std::string Encode(const std::vector<float>& samples, int sampleRate) {
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate * 2));
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (float s : samples) {
        float clamped = std::clamp(s, -1.0f, 1.0f);
        auto value = static_cast<int16_t>(std::lround(clamped * 32767.0f));
        Put16(out, static_cast<uint16_t>(value));
    }
    return out;
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples,
              int sampleRate) {
    std::string bytes = Encode(samples, sampleRate);
    {
        std::ifstream existing(file, std::ios::binary);
        if (existing) {
            std::string old((std::istreambuf_iterator<char>(existing)), {});
            if (old == bytes)
                return true;
        }
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace SoundGen
