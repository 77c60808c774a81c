/*
 * Steps the engine frame by frame on a silent audio device and checks when a source reports that
 * it is playing. The fixture puts a source with a loaded clip on a new object and converts the
 * clip's length into frames, so tests can stop just before or just after its end. Playing state is
 * tracked without real output, which is what lets frame counts decide the results.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "../assets/AssetTestFixture.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"

namespace {

using Engine::AudioSource;

class AudioSourceTest : public ZembrantTest::AssetTest {
protected:
    AudioSource* MakeSource() {
        auto* source = Engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(Engine::Assets::Load<Engine::AudioClip>("Beep").asset);
        return source;
    }
    // Frames the 0.25 s fixture clip lasts.
    static int ClipFrames() {
        // Adding 0.5 before the truncating cast rounds to the nearest frame. At 60 frames a
        // second, 0.25 s gives about 15, and a quotient of 14.999 still becomes 15 rather than 14.
        return static_cast<int>(0.25f / Engine::Application::FrameLength() + 0.5f);
    }
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthWithoutSound) {
    EXPECT_TRUE(Engine::Runtime::GetBackend().GetAudio()->IsSilent());
    AudioSource* source = MakeSource();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Stops two frames before the end, and the next four steps go two frames past it, so an end
    // that falls a frame early or late does not upset the test.
    Step(ClipFrames() - 2);
    EXPECT_TRUE(source->IsPlaying());
    Step(4);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
    AudioSource* source = MakeSource();
    source->SetLoop(true);
    source->Play();
    Step(ClipFrames() * 3);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndDisablingStops) {
    AudioSource* source = MakeSource();
    source->Play();
    Step(ClipFrames() - 2);
    source->Play();  // from the start again
    // With a 15-frame clip, 13 frames have passed before the second Play. Four more would make 17
    // and end the clip, so still playing shows that it went back to the start.
    Step(4);
    EXPECT_TRUE(source->IsPlaying());

    // Looping rules out the clip's natural end as the reason why the source goes quiet below.
    source->SetLoop(true);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Log().ContainsSubstring("cannot play while it is disabled"));
}

TEST_F(AudioSourceTest, VolumeIsClampedAndNoClipPlaysNothing) {
    AudioSource* source = MakeSource();
    source->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsButNotTheVoice) {
    AudioSource* source = MakeSource();
    source->SetVolume(0.5f);
    source->SetLoop(true);
    source->Play();
    // The copy is made while the original is playing, and neither starts the copy nor interrupts
    // the original.
    AudioSource* copy = Engine::Instantiate(source);
    EXPECT_EQ(copy->Clip(), source->Clip());
    EXPECT_FLOAT_EQ(copy->Volume(), 0.5f);
    EXPECT_TRUE(copy->Loop());
    EXPECT_FALSE(copy->IsPlaying());
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
