#pragma once
// Reads the length of a RIFF WAVE file from its header, so a device without
// sound can still tell how long a clip plays.
#include <filesystem>
#include <optional>

namespace Engine {

// Seconds of audio in the file; empty when it is no PCM WAVE file.
std::optional<double> WavDuration(const std::filesystem::path& file);

}  // namespace Engine
