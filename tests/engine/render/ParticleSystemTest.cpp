// Particle systems as the effect pools use them: play, stop with and
// without clearing, alive while anything still shows, a cycle of `duration`.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class ParticleSystemTest : public ZembrantTest::EngineTest {
protected:
    // A one-shot burst of 5 particles living 0.5 s, in a 1 s cycle (60 frames a second).
    ParticleSystem* Burst(GameObject* parent = nullptr) {
        auto* go = GameObject::Create("Burst");
        if (parent != nullptr)
            go->GetTransform()->SetParent(parent->GetTransform(), false);
        // Keeps the object inactive while the fields are set. A system added to an active object
        // starts playing at once, before playOnAwake could be turned off.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->loop = false;
        ps->duration = 1.0f;
        ps->rateOverTime = 0.0f;
        // One burst of 5 at time 0. With a rate of 0 it is the only source of particles.
        ps->bursts = {{0.0f, 5}};
        ps->startLifetime = 0.5f;
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, AStoppedSystemIsNotAliveUntilPlayed) {
    ParticleSystem* ps = Burst();
    Step(5);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(ps->ParticleCount(), 0);
    ps->Play();
    // Alive as soon as it is played, although the particles themselves are checked only after the
    // next step.
    EXPECT_TRUE(ps->IsAlive());
    Step();
    EXPECT_EQ(ps->ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, AOneShotSystemDiesOutAfterItsDurationAndItsParticles) {
    ParticleSystem* ps = Burst();
    ps->Play();
    Step();
    ASSERT_EQ(ps->ParticleCount(), 5);
    // Particles die at 0.5 s but the cycle emits until 1 s: alive till then.
    EXPECT_TRUE(StepUntil([&] { return ps->ParticleCount() == 0; }, 40));
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_TRUE(ps->IsEmitting());
    // About half a second of the cycle is left, some 30 frames, so a limit of 40 leaves room
    // without hiding a system that never ends.
    EXPECT_TRUE(StepUntil([&] { return !ps->IsAlive(); }, 40));
    EXPECT_TRUE(ps->IsStopped());
    EXPECT_NEAR(Time::time(), 1.0f, 2.0f / 60.0f);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOnButStopAndClearEndsAtOnce) {
    ParticleSystem* ps = Burst();
    ps->Play();
    Step();
    // Stop without arguments only ends the emission; the 5 particles live out their 0.5 s.
    ps->Stop();
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsAlive()) << "its particles still show";
    EXPECT_TRUE(StepUntil([&] { return !ps->IsAlive(); }, 40));

    // A stopped system can be played again, and here it is cut off while its particles are still
    // young.
    ps->Play();
    Step();
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ALoopingSystemRepeatsItsBurstEachCycle) {
    ParticleSystem* ps = Burst();
    ps->loop = true;
    // Longer than the cycle, so the first burst is still alive when the second one comes: after 61
    // frames there are 5 + 5 = 10. The playback time has wrapped back to near 0.
    ps->startLifetime = 5.0f;
    ps->Play();
    Step(61);
    EXPECT_EQ(ps->ParticleCount(), 10);
    EXPECT_TRUE(ps->IsEmitting());
    EXPECT_LT(ps->PlaybackTime(), 0.1f);
}

TEST_F(ParticleSystemTest, ChildSystemsCountTowardsAliveAndFollowPlayAndStop) {
    ParticleSystem* parent = Burst();
    // The parent emits nothing itself, so whatever keeps it alive later must come from the child.
    parent->bursts.clear();
    ParticleSystem* child = Burst(parent->GetGameObject());
    child->startLifetime = 3.0f;
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    // 70 frames are about 1.17 s: the parent's 1 s cycle is over, but the child's particles live
    // for 3 s. IsAlive counts children unless it is passed false.
    Step(70);
    EXPECT_TRUE(parent->IsAlive());
    EXPECT_FALSE(parent->IsAlive(false));
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOnActivationAndDeactivationClears) {
    auto* go = GameObject::Create("Aura");
    auto* ps = go->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->IsPlaying());
    Step(30);
    EXPECT_GT(ps->ParticleCount(), 0);
    go->SetActive(false);
    EXPECT_FALSE(ps->IsAlive());
    // Starts playing again by itself but from an empty state; no particle from before the
    // deactivation returns.
    go->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, UnscaledSystemsRunWhileTheGameIsPaused) {
    ParticleSystem* scaled = Burst();
    ParticleSystem* unscaled = Burst();
    unscaled->useUnscaledTime = true;
    scaled->Play();
    unscaled->Play();
    Time::SetTimeScale(0.0f);
    // 90 frames are 1.5 s of real time, enough for the unscaled system to finish its 1 s cycle.
    // The scaled one gets no time and stays where Play left it.
    Step(90);
    EXPECT_TRUE(scaled->IsAlive());
    EXPECT_FALSE(unscaled->IsAlive());
    Time::SetTimeScale(1.0f);
}

TEST_F(ParticleSystemTest, EffectsLeaveTheGamesRandomSequenceAlone) {
    Random::InitState(7);
    // A braced list is evaluated from left to right, so both vectors hold the three draws in
    // sequence order.
    std::vector<float> expected{Random::Value(), Random::Value(), Random::Value()};
    Random::InitState(7);
    ParticleSystem* ps = Burst();
    // Makes the system use random numbers. Had they come from the game's generator, the draws
    // after the steps would differ from the expected ones.
    ps->randomness = 1.0f;
    ps->Play();
    Step(10);
    std::vector<float> seen{Random::Value(), Random::Value(), Random::Value()};
    EXPECT_EQ(seen, expected);
}

}  // namespace
