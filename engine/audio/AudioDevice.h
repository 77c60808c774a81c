#pragma once
// Sound output of a back end. The null back end and a machine without an
// audio device give a silent device that still tracks what plays.
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class AudioClip;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool IsSilent() const = 0;
    // Decodes a clip file; false with a reason when it cannot.
    virtual bool LoadClip(AudioClip& clip, const std::filesystem::path& file,
                          std::string& error) = 0;
    // Returns a voice id (0 when nothing could play).
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

std::unique_ptr<AudioDevice> CreateSilentAudioDevice();
std::unique_ptr<AudioDevice> CreateSdlAudioDevice();  // silent when no device opens

}  // namespace Engine
