#include <map>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavInfo.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Plays nothing but keeps time: a voice lasts as long as its clip would
// (WAVE files give their length; others end at once) and a looping voice
// until stopped, so code that asks what plays gets the answers it would get
// with sound.
class SilentAudioDevice : public AudioDevice {
public:
    bool IsSilent() const override { return true; }

    bool LoadClip(AudioClip& clip, const std::filesystem::path& file, std::string&) override {
        clip.file = file.string();
        clip.length = static_cast<float>(WavDuration(file).value_or(0.0));
        return true;
    }

    int Play(const AudioClip& clip, float, bool loop) override {
        Prune();
        int id = _next++;
        _voices[id] = Voice{loop, Now() + clip.length};
        return id;
    }

    void Stop(int voice) override { _voices.erase(voice); }
    void SetVolume(int, float) override {}

    bool IsPlaying(int voice) const override {
        auto it = _voices.find(voice);
        return it != _voices.end() && (it->second.loop || Now() < it->second.end);
    }

private:
    struct Voice {
        bool loop;
        double end;
    };
    static double Now() { return Time::RealtimeSinceStartup(); }
    void Prune() {
        double now = Now();
        for (auto it = _voices.begin(); it != _voices.end();) {
            it = !it->second.loop && it->second.end <= now ? _voices.erase(it) : std::next(it);
        }
    }

    int _next = 1;
    std::map<int, Voice> _voices;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateSilentAudioDevice() {
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace Engine
