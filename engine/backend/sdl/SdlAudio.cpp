// Sound through SDL2_mixer: one mixer channel per playing voice. Long clips
// (background music) are streamed from their file as the mixer's one music
// stream instead of decoded whole into memory, where a track at the mixer's
// rate takes megabytes; starting one stream stops the one before. Where no
// audio device opens (a server, CI) the game goes on with the silent device.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavInfo.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int FREQUENCY = 44100;
constexpr int CHANNELS = 2;
constexpr int CHUNK_SIZE = 1024;
constexpr int MIXER_CHANNELS = 32;
// Clips at least this long stream; shorter ones (sound effects, which may
// overlap) are decoded once.
constexpr double STREAM_SECONDS = 4.0;

// What a clip's native handle holds: a decoded chunk or an open stream. A
// stream is closed with its device, since the mixer's decoders go with it;
// a clip that outlives the device then plays nothing.
struct SdlClip {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    ~SdlClip() { Close(); }
    void Close() {
        if (chunk != nullptr)
            Mix_FreeChunk(chunk);
        if (music != nullptr)
            Mix_FreeMusic(music);
        chunk = nullptr;
        music = nullptr;
    }
};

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
        Mix_HaltMusic();
        for (auto& stream : _streams) {
            if (auto clip = stream.lock())
                clip->Close();
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsSilent() const override { return false; }

    bool LoadClip(AudioClip& clip, const std::filesystem::path& file, std::string& error) override {
        auto loaded = std::make_shared<SdlClip>();
        std::optional<double> wavSeconds = WavDuration(file);
        if (!wavSeconds || *wavSeconds >= STREAM_SECONDS) {
            // Other formats tell their length once opened as a stream.
            loaded->music = Mix_LoadMUS(file.string().c_str());
            double seconds = loaded->music != nullptr ? Mix_MusicDuration(loaded->music) : -1.0;
            if (seconds >= STREAM_SECONDS) {
                clip.file = file.string();
                clip.length = static_cast<float>(seconds);
                std::erase_if(_streams, [](const auto& s) { return s.expired(); });
                _streams.push_back(loaded);
                clip.native = std::move(loaded);
                return true;
            }
            loaded->Close();
        }
        loaded->chunk = Mix_LoadWAV(file.string().c_str());
        if (loaded->chunk == nullptr) {
            error = "cannot decode " + file.string() + ": " + Mix_GetError();
            return false;
        }
        clip.file = file.string();
        clip.length = Seconds(loaded->chunk->alen);
        clip.native = std::move(loaded);
        return true;
    }

    int Play(const AudioClip& clip, float volume, bool loop) override {
        const auto* loaded = static_cast<const SdlClip*>(clip.native.get());
        if (loaded != nullptr && loaded->music != nullptr)
            return PlayStream(loaded->music, volume, loop);
        Mix_Chunk* chunk = loaded != nullptr ? loaded->chunk : nullptr;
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
        if (voice != 0 && voice == _streamVoice) {
            Mix_HaltMusic();
            _streamVoice = 0;
            return;
        }
        int channel = ChannelOf(voice);
        if (channel >= 0)
            Mix_HaltChannel(channel);
        _voiceChannel.erase(voice);
    }

    void SetVolume(int voice, float volume) override {
        if (voice != 0 && voice == _streamVoice) {
            Mix_VolumeMusic(MixVolume(volume));
            return;
        }
        int channel = ChannelOf(voice);
        if (channel >= 0)
            Mix_Volume(channel, MixVolume(volume));
    }

    bool IsPlaying(int voice) const override {
        if (voice != 0 && voice == _streamVoice)
            return Mix_PlayingMusic() != 0;
        int channel = ChannelOf(voice);
        return channel >= 0 && Mix_Playing(channel) != 0;
    }

private:
    int PlayStream(Mix_Music* music, float volume, bool loop) {
        Mix_HaltMusic();
        _streamVoice = 0;
        Mix_VolumeMusic(MixVolume(volume));
        if (Mix_PlayMusic(music, loop ? -1 : 0) != 0)
            return 0;
        _streamVoice = _next++;
        return _streamVoice;
    }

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
    std::vector<std::weak_ptr<SdlClip>> _streams;
    int _streamVoice = 0;  // the voice of the music stream, while it is the latest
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
