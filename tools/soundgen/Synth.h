#pragma once
// Renders descriptions into mono samples in -1..1. Noise comes from a fixed
// generator seeded by the sound's name, so every build makes the same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/SoundDescription.h"

namespace SoundGen {

std::vector<float> RenderEffect(const Effect& effect, int sampleRate);
std::vector<float> RenderMusic(const Music& music, int sampleRate);
// Scales the samples down when their peak is above 0.9.
void Normalise(std::vector<float>& samples);

}  // namespace SoundGen
