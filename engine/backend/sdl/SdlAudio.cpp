#include "engine/audio/AudioDevice.h"

namespace Engine {

// Until the mixer is wired in, sound is silent on every back end.
std::unique_ptr<AudioDevice> CreateSdlAudioDevice() {
    return CreateSilentAudioDevice();
}

}  // namespace Engine
