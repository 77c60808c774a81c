// Sound through SDL2_mixer: one mixer channel per playing voice. Where no
// audio device opens (a server, CI) the game goes on with the silent device.
#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int FREQUENCY = 44100;
constexpr int CHANNELS = 2;
constexpr int CHUNK_SIZE = 1024;
constexpr int MIXER_CHANNELS = 32;

int MixVolume(float volume) {
    float v = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice() : _channelVoice(MIXER_CHANNELS, 0) {
        Mix_AllocateChannels(MIXER_CHANNELS);
        Mix_QuerySpec(&_frequency, &_format, &_channels);
    }

    ~SdlAudioDevice() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsSilent() const override { return false; }

    bool LoadClip(AudioClip& clip, const std::filesystem::path& file, std::string& error) override {
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (chunk == nullptr) {
            error = "cannot decode " + file.string() + ": " + Mix_GetError();
            return false;
        }
        clip.file = file.string();
        clip.length = Seconds(chunk->alen);
        clip.native = std::shared_ptr<void>(
            chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
        return true;
    }

    int Play(const AudioClip& clip, float volume, bool loop) override {
        auto* chunk = static_cast<Mix_Chunk*>(clip.native.get());
        if (chunk == nullptr)
            return 0;
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 && Grow())
            channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0)
            return 0;
        Mix_Volume(channel, MixVolume(volume));
        int voice = _next++;
        _voiceChannel.erase(_channelVoice[static_cast<size_t>(channel)]);
        _channelVoice[static_cast<size_t>(channel)] = voice;
        _voiceChannel[voice] = channel;
        return voice;
    }

    void Stop(int voice) override {
        int channel = ChannelOf(voice);
        if (channel >= 0)
            Mix_HaltChannel(channel);
        _voiceChannel.erase(voice);
    }

    void SetVolume(int voice, float volume) override {
        int channel = ChannelOf(voice);
        if (channel >= 0)
            Mix_Volume(channel, MixVolume(volume));
    }

    bool IsPlaying(int voice) const override {
        int channel = ChannelOf(voice);
        return channel >= 0 && Mix_Playing(channel) != 0;
    }

private:
    // The channel still playing this voice, or -1 once another voice took it.
    int ChannelOf(int voice) const {
        auto it = _voiceChannel.find(voice);
        if (it == _voiceChannel.end())
            return -1;
        return _channelVoice[static_cast<size_t>(it->second)] == voice ? it->second : -1;
    }

    bool Grow() {
        size_t more = _channelVoice.size() * 2;
        if (more > 256)
            return false;
        Mix_AllocateChannels(static_cast<int>(more));
        _channelVoice.resize(more, 0);
        return true;
    }

    float Seconds(Uint32 bytes) const {
        int sampleBytes = (SDL_AUDIO_BITSIZE(_format) / 8) * _channels;
        if (sampleBytes <= 0 || _frequency <= 0)
            return 0.0f;
        return static_cast<float>(bytes) / static_cast<float>(sampleBytes * _frequency);
    }

    std::vector<int> _channelVoice;  // channel -> the voice that last took it
    std::unordered_map<int, int> _voiceChannel;
    int _next = 1;
    int _frequency = FREQUENCY;
    Uint16 _format = MIX_DEFAULT_FORMAT;
    int _channels = CHANNELS;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateSdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device; the game plays without sound: ") +
                     SDL_GetError());
        return CreateSilentAudioDevice();
    }
    if (Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, CHANNELS, CHUNK_SIZE) != 0) {
        Log::Warning(std::string("The audio device did not open; the game plays without sound: ") +
                     Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return CreateSilentAudioDevice();
    }
    Mix_Init(MIX_INIT_OGG);
    return std::make_unique<SdlAudioDevice>();
}

}  // namespace Engine
