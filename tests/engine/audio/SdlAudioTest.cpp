// The mixer device itself, on SDL's dummy driver (CI has no sound card).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "../assets/AssetTestFixture.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioDevice.h"

namespace {

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Engine::Log::SetConsoleEnabled(false);
        device = Engine::CreateSdlAudioDevice();
    }
    void TearDown() override {
        device.reset();
        Engine::Log::SetConsoleEnabled(true);
    }
    std::unique_ptr<Engine::AudioDevice> device;
};

TEST_F(SdlAudioTest, TheMixerDecodesPlaysAndStopsAClip) {
    if (device->IsSilent())
        GTEST_SKIP() << "no audio driver opened, not even the dummy one";
    Engine::AudioClip clip;
    std::string error;
    ASSERT_TRUE(
        device->LoadClip(clip, ZembrantTest::AssetFixtures() / "source/audio/beep.wav", error))
        << error;
    EXPECT_NEAR(clip.length, 0.25f, 0.01f);
    int voice = device->Play(clip, 0.5f, true);
    ASSERT_NE(voice, 0);
    EXPECT_TRUE(device->IsPlaying(voice));
    device->SetVolume(voice, 0.2f);
    device->Stop(voice);
    EXPECT_FALSE(device->IsPlaying(voice));
    EXPECT_FALSE(device->IsPlaying(voice + 1));
}

TEST_F(SdlAudioTest, AFileThatIsNoSoundIsRefusedWithTheReason) {
    if (device->IsSilent())
        GTEST_SKIP() << "no audio driver opened";
    Engine::AudioClip clip;
    std::string error;
    EXPECT_FALSE(
        device->LoadClip(clip, ZembrantTest::AssetFixtures() / "source/text/greeting.txt", error));
    EXPECT_NE(error.find("greeting.txt"), std::string::npos) << error;
}

TEST_F(SdlAudioTest, WithoutAnAudioDeviceTheGameGoesOnSilently) {
    device.reset();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Engine::LogCapture log;
    auto silent = Engine::CreateSdlAudioDevice();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(silent->IsSilent());
    EXPECT_TRUE(log.ContainsSubstring("without sound"));
    Engine::AudioClip clip;
    clip.length = 1.0f;
    EXPECT_NE(silent->Play(clip, 1.0f, true), 0);
}

}  // namespace
