// The mixer device itself, on SDL's dummy driver (CI has no sound card).
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../assets/AssetTestFixture.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioDevice.h"

namespace {

// Gives each test its own device and calls it directly, without stepping engine frames.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument, 0, keeps a driver already chosen in the environment. The variable has
        // to be set before the device is created, because SDL picks its driver when audio is
        // opened.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Engine::Log::SetConsoleEnabled(false);
        device = Engine::CreateSdlAudioDevice();
    }
    void TearDown() override {
        // The device goes before the console is switched on again, so anything logged while it
        // closes stays quiet. Resetting is harmless for tests that have already dropped the device
        // themselves.
        device.reset();
        Engine::Log::SetConsoleEnabled(true);
    }
    std::unique_ptr<Engine::AudioDevice> device;
};

// A silent 16-bit mono WAVE file of the given length, as long as music is.
std::filesystem::path WriteSilence(const std::string& name, double seconds) {
    // The process id in the name keeps test runs going on at the same time from writing to each
    // other's files.
    auto path = std::filesystem::temp_directory_path() /
                ("zembrant-audio-" + std::to_string(::getpid()) + "-" + name + ".wav");
    const uint32_t rate = 8000;
    const auto samples = static_cast<uint32_t>(seconds * rate);
    // Two bytes per sample: 6 s at 8000 Hz is 48000 samples, or 96000 bytes.
    const uint32_t bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Shifting puts the low byte first whatever the machine's own byte order, as WAVE files
    // require.
    auto le32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto le16 = [&](uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data
    // header, which makes 36, plus the samples.
    le32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format chunk's 16 bytes in their fixed order: PCM, one channel, sample rate, bytes per
    // second, bytes per frame, bits per sample.
    le32(16);
    le16(1);
    le16(1);
    le32(rate);
    le32(rate * 2);
    le16(2);
    le16(16);
    out.write("data", 4);
    le32(bytes);
    std::string silence(bytes, '\0');
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
    // The stream closes as the function returns, so the file is complete before a caller loads it.
    return path;
}

TEST_F(SdlAudioTest, TheMixerDecodesPlaysAndStopsAClip) {
    if (device->IsSilent())
        GTEST_SKIP() << "no audio driver opened, not even the dummy one";
    Engine::AudioClip clip;
    std::string error;
    ASSERT_TRUE(
        device->LoadClip(clip, ZembrantTest::AssetFixtures() / "source/audio/beep.wav", error))
        << error;
    EXPECT_NEAR(clip.length, 0.25f, 0.01f);
    // Looping keeps the quarter-second clip from ending by itself between Play and the checks.
    int voice = device->Play(clip, 0.5f, true);
    ASSERT_NE(voice, 0);
    EXPECT_TRUE(device->IsPlaying(voice));
    device->SetVolume(voice, 0.2f);
    device->Stop(voice);
    EXPECT_FALSE(device->IsPlaying(voice));
    // A voice number that was not handed out counts as not playing.
    EXPECT_FALSE(device->IsPlaying(voice + 1));
}

// Music is streamed from its file; it still plays beside sound effects, loops,
// changes volume and stops as a decoded clip does, and a second track takes
// over from the first.
TEST_F(SdlAudioTest, LongClipsStreamAndPlayBesideEffects) {
    if (device->IsSilent())
        GTEST_SKIP() << "no audio driver opened, not even the dummy one";
    auto first = WriteSilence("first", 6.0);
    auto second = WriteSilence("second", 5.0);
    Engine::AudioClip music;
    Engine::AudioClip next;
    Engine::AudioClip beep;
    std::string error;
    ASSERT_TRUE(device->LoadClip(music, first, error)) << error;
    ASSERT_TRUE(device->LoadClip(next, second, error)) << error;
    ASSERT_TRUE(
        device->LoadClip(beep, ZembrantTest::AssetFixtures() / "source/audio/beep.wav", error))
        << error;
    EXPECT_NEAR(music.length, 6.0f, 0.01f);
    EXPECT_NEAR(next.length, 5.0f, 0.01f);

    // The music loops and the effect does not; the two must get different voices, so that stopping
    // the effect leaves the music running.
    int track = device->Play(music, 0.5f, true);
    int effect = device->Play(beep, 1.0f, false);
    ASSERT_NE(track, 0);
    ASSERT_NE(effect, 0);
    EXPECT_NE(track, effect);
    EXPECT_TRUE(device->IsPlaying(track));
    EXPECT_TRUE(device->IsPlaying(effect));
    device->SetVolume(track, 0.1f);
    device->Stop(effect);
    EXPECT_TRUE(device->IsPlaying(track));

    // Starting the second streamed clip ends the first one's voice without a call to Stop.
    int taking = device->Play(next, 1.0f, false);
    ASSERT_NE(taking, 0);
    EXPECT_FALSE(device->IsPlaying(track));
    EXPECT_TRUE(device->IsPlaying(taking));
    device->Stop(track);  // a voice already replaced stops nothing
    EXPECT_TRUE(device->IsPlaying(taking));
    device->Stop(taking);
    EXPECT_FALSE(device->IsPlaying(taking));
    // Closing the device closes its streams; the clips may outlive it.
    device.reset();
    // The files are removed only after the device is gone, since it had them open for streaming.
    std::filesystem::remove(first);
    std::filesystem::remove(second);
}

TEST_F(SdlAudioTest, AFileThatIsNoSoundIsRefusedWithTheReason) {
    if (device->IsSilent())
        GTEST_SKIP() << "no audio driver opened";
    Engine::AudioClip clip;
    std::string error;
    EXPECT_FALSE(
        device->LoadClip(clip, ZembrantTest::AssetFixtures() / "source/text/greeting.txt", error));
    // The error text has to name the file that was refused.
    EXPECT_NE(error.find("greeting.txt"), std::string::npos) << error;
}

TEST_F(SdlAudioTest, WithoutAnAudioDeviceTheGameGoesOnSilently) {
    // The fixture's device is dropped first, so that it does not hold SDL's audio open while a new
    // one tries the unknown driver.
    device.reset();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Engine::LogCapture log;
    auto silent = Engine::CreateSdlAudioDevice();
    // The working name has to be put back here: SetUp does not overwrite an existing value, so the
    // bad name would otherwise stay for later tests in this process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(silent->IsSilent());
    EXPECT_TRUE(log.ContainsSubstring("without sound"));
    Engine::AudioClip clip;
    // Only the length is filled in. The silent device needs no decoded sound to hand out a
    // non-zero voice.
    clip.length = 1.0f;
    EXPECT_NE(silent->Play(clip, 1.0f, true), 0);
}

}  // namespace
