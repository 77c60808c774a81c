#pragma once
// 16-bit mono PCM WAVE files.
#include <filesystem>
#include <vector>

namespace SoundGen {

// Writes only when the bytes differ, so unchanged sounds keep their time
// stamps; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);

}  // namespace SoundGen
