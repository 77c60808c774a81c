/*
 * Drives one voice on the back end's audio device and remembers it by id, where 0 means there is
 * none. Play ends the old voice before it asks for a new one; the other methods use the device
 * only while an id is held. The device is looked up on each call, so no pointer to it is kept.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/AssetFields.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace Engine {

// The friend that can name the private fields it registers.
struct AudioSourceRegistration {
    static bool Run() {
        ComponentRegistration<AudioSource> r("AudioSource");
        r.Field("clip", &AudioSource::_clip)
            .Field("volume", &AudioSource::_volume)
            .Field("loop", &AudioSource::_loop);
        return true;
    }
};

namespace {
const bool REGISTERED = AudioSourceRegistration::Run();
}

AudioDevice* AudioSource::Device() {
    return Runtime::IsInitialized() ? Runtime::GetBackend().GetAudio() : nullptr;
}

void AudioSource::SetVolume(float volume) {
    _volume = Mathf::Clamp01(volume);
    AudioDevice* device = Device();
    if (_voice != 0 && device != nullptr)
        device->SetVolume(_voice, _volume);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource '" + GetTransform()->HierarchyPath() +
                     "' cannot play while it is disabled");
        return;
    }
    // Comes before the clip check, so Play without a clip still ends the old sound.
    Stop();
    AudioDevice* device = Device();
    if (_clip == nullptr || device == nullptr)
        return;
    _voice = device->Play(*_clip, _volume, _loop);
}

void AudioSource::Stop() {
    AudioDevice* device = Device();
    if (_voice != 0 && device != nullptr)
        device->Stop(_voice);
    // Cleared even without a device, so a stale id is not used later.
    _voice = 0;
}

bool AudioSource::IsPlaying() const {
    AudioDevice* device = Device();
    return _voice != 0 && device != nullptr && device->IsPlaying(_voice);
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace Engine
