// A unit's outgoing events: one delivery per subscription for the despawn,
// a clean slate after release, and the values the valued events return.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/units/UnitEventContainer.h"
#include "tests/game/units/UnitsTest.h"

namespace UnitsTests {
namespace {

using Quarn::Units::UnitBase;
using Quarn::Units::UnitEventContainer;
using Quarn::Units::UnitHealthBar;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::EUnit;

// Subscribes small counting handlers to a unit's event container, invokes the events directly and
// checks who was called and what came back. Despawn differs from the other events checked here:
// its handlers are used up by one delivery, but they survive ReleaseEvents, which drops the
// others. Events that return a value give null when nobody is subscribed, so an invoke is allowed
// with an empty list.
class UnitEventsTest : public UnitsTest {};

TEST_F(UnitEventsTest, ADespawnReachesEachSubscriptionOnceAndKeepsOnesAddedMeanwhile) {
    UnitEventContainer events;
    std::vector<int> heard;
    events.OnDespawn.Add([&](UnitBase*, EUnit) { heard.push_back(1); });
    events.OnDespawn.Add([&](UnitBase*, EUnit) {
        heard.push_back(2);
        // A respawn inside the despawn subscribes the next life's handler.
        events.OnDespawn.Add([&](UnitBase*, EUnit) { heard.push_back(3); });
    });
    // The first call runs handlers 1 and 2, and 2 adds handler 3, which has to wait. The second
    // call runs only 3, and the third finds none. Clearing the list after the handlers had run
    // would lose 3; running it while it grows could call 3 too early.
    events.InvokeDespawnEvent(nullptr, EUnit::Walker);
    events.InvokeDespawnEvent(nullptr, EUnit::Walker);
    events.InvokeDespawnEvent(nullptr, EUnit::Walker);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));
}

TEST_F(UnitEventsTest, ReleaseDropsEveryHandlerButTheDespawnOnes) {
    UnitEventContainer events;
    int calls = 0;
    events.OnSpawnEvent.Add([&](ECampTeam, UnitBase*) { ++calls; });
    events.OnHitDamageFontEvent.Add(
        [&](Engine::Transform*, const std::string&, Engine::Color) { ++calls; });
    events.OnHealthBar.Add([&](ECampTeam, Engine::Transform*, float, float) -> UnitHealthBar* {
        ++calls;
        return nullptr;
    });
    events.OnDropCoin.Add([&](Vexil::Mendro::ECurrency, Engine::Transform*, Engine::Transform*, int,
                              float) { ++calls; });
    events.OnVFXEvent.Add([&](Vexil::Mendro::EVFX, Engine::Vector3, bool) {
        ++calls;
        // The cast makes the lambda return a particle pointer; a bare nullptr would be deduced as
        // its own type.
        return static_cast<Engine::ParticleSystem*>(nullptr);
    });
    events.OnSFXEvent.Add([&](Vexil::Mendro::ESFX) { ++calls; });
    events.OnEliteUnitSpawn.Add([&] { ++calls; });
    events.OnEliteUnitDespawn.Add([&] { ++calls; });
    // Adds 100 where the other handlers add 1, so the single counter shows which kind ran: 0 after
    // the other invokes, exactly 100 after one despawn.
    events.OnDespawn.Add([&](UnitBase*, EUnit) { calls += 100; });
    events.ReleaseEvents();
    events.InvokeSpawnEvent(ECampTeam::Human, nullptr);
    events.InvokeHitDamageFontEvent(nullptr, "5", Engine::Color::Red());
    // The handler added above also returned null, so this check covers the empty result and the
    // counter below shows that the handler did not run.
    EXPECT_EQ(events.InvokeHealthBarEvent(ECampTeam::Human, nullptr, 1, 1), nullptr);
    events.InvokeDropItem(Vexil::Mendro::ECurrency::Coin, nullptr, nullptr, 3, 1);
    EXPECT_EQ(events.InvokeVFXEvent(Vexil::Mendro::EVFX::Basic_Hit, {}), nullptr);
    events.InvokeSFXEvent(Vexil::Mendro::ESFX::Attack_Bat);
    events.InvokeEliteUnitSpawnEvent();
    events.InvokeEliteUnitDespawnEvent();
    EXPECT_EQ(calls, 0);
    events.InvokeDespawnEvent(nullptr, EUnit::Walker);
    EXPECT_EQ(calls, 100);
}

TEST_F(UnitEventsTest, TheEffectAskedForIsPlayedAndHandedBack) {
    auto* object = Engine::GameObject::Create("Effect");
    auto* particle = object->AddComponent<Engine::ParticleSystem>();
    UnitEventContainer events;
    bool askedToPlay = false;
    events.OnVFXEvent.Add([&](Vexil::Mendro::EVFX, Engine::Vector3, bool isPlay) {
        // Records the flag and starts nothing itself; the handler only hands the particle back.
        askedToPlay = isPlay;
        return particle;
    });
    // The play flag is not passed, so the true value the handler records comes from the default of
    // the call.
    EXPECT_EQ(events.InvokeVFXEvent(Vexil::Mendro::EVFX::Zombie_Death, {1, 2, 0}), particle);
    EXPECT_TRUE(askedToPlay);
    EXPECT_TRUE(particle->IsPlaying());
}

}  // namespace
}  // namespace UnitsTests
