#pragma once
// Plays one clip at a time on its object through the back end's audio
// device: play (from the start), stop, loop and volume. A source that is
// disabled, deactivated or destroyed stops.
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioDevice;

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // A new clip takes effect at the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    // Clamped to 0..1; a playing clip changes at once.
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    // Starts the clip from its beginning, ending what this source played.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override;

private:
    friend struct AudioSourceRegistration;
    static AudioDevice* Device();

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    int _voice = 0;
};

}  // namespace Engine
