#include <set>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioDevice.h"

namespace Engine {
namespace {

// Tracks voices without sound, so code that asks what plays still gets answers.
class SilentAudioDevice : public AudioDevice {
public:
    bool IsSilent() const override { return true; }
    bool LoadClip(AudioClip& clip, const std::filesystem::path& file, std::string&) override {
        clip.file = file.string();
        return true;
    }
    int Play(const AudioClip&, float, bool loop) override {
        int id = _next++;
        if (loop)
            _looping.insert(id);
        return id;
    }
    void Stop(int voice) override { _looping.erase(voice); }
    void SetVolume(int, float) override {}
    bool IsPlaying(int voice) const override { return _looping.count(voice) > 0; }

private:
    int _next = 1;
    std::set<int> _looping;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateSilentAudioDevice() {
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace Engine
