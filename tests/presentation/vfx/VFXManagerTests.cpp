// Pooled particle effects: pools built on first request, copies that go back
// by themselves once dead, copies given back by hand exactly once, and
// effects whose row or template is missing costing one warning.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "framework/data/DataContainer.h"
#include "framework/data/DataContainerLoad.h"
#include "framework/data/EnumNames.h"
#include "framework/data/rows/VFXData.h"
#include "presentation/vfx/VFXManager.h"
#include "support/EngineTest.h"

namespace {

using Quarn::FX::VFXManager;
using Vexil::Mendro::EVFX;

// Turns JSON text into bytes and loads it into the effect table, so that a test can state the rows
// it needs itself.
void LoadVfxRows(const std::string& rows) {
    Vexil::Util::DataControl::DataContainer<int32_t, Vexil::Mendro::VFXData>::LoadData(
        Engine::Crypto::ToBytes(rows));
}

class VFXTest : public ZembrantTest::EngineTest {
protected:
    // The two rows differ in generate_count on purpose. Tests with Basic_Hit start from two
    // copies, while Elite_Aura has a single one, so a second request while it is held must make
    // the pool grow.
    void SetUp() override {
        ZembrantTest::EngineTest::SetUp();
        LoadVfxRows(R"([{"ID": 1, "EVFX": "Basic_Hit", "prefab_key": "VFX_Basic_Hit",
                         "generate_count": 2},
                        {"ID": 2, "EVFX": "Elite_Aura", "prefab_key": "VFX_Elite_Aura",
                         "generate_count": 1}])");
    }

    static VFXManager& Manager() { return VFXManager::Instance(); }

    // A copy of the type, its pool built beforehand.
    Engine::ParticleSystem* Show(EVFX type, Engine::Vector3 at = {}, bool play = true) {
        // Without this call the first request for a type would only build its pool and return
        // null. Calling it for a type that already has a pool adds no copies, so Show can be used
        // repeatedly.
        Manager().InstantiateVFX(type);
        return Manager().ShowVFX(type, at, play);
    }

    // Counts the children of the pool parent, both waiting copies and shown ones that were left
    // there. A copy attached to a unit is not counted.
    size_t Copies() const { return Manager().PoolParent()->ChildCount(); }
    std::vector<std::string> Warnings() { return Log().Texts(Engine::LogLevel::Warning); }
};

TEST_F(VFXTest, TheFirstRequestBuildsThePoolWarnsOnceAndShowsNothingTheNextShows) {
    // The request that builds the pool gives no copy itself, so the caller must cope with null and
    // this one hit goes without its effect.
    EXPECT_EQ(Manager().ShowVFX(EVFX::Basic_Hit, {1, 2, 0}, true), nullptr);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Basic_Hit 생성된 VFX 없음, 비동기 생성 중"});
    EXPECT_EQ(Copies(), 2u) << "generate_count copies, made at once";
    Engine::ParticleSystem* copy = Manager().ShowVFX(EVFX::Basic_Hit, {1, 2, 0}, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsPlaying());
    // The count is still one: the second request found a pool and had nothing to warn about.
    EXPECT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Manager().PoolParent()->GetGameObject()->Name(), "VFX_Pools");
    // The pool parent must survive a scene change, or the pooled copies under it would be lost
    // with the scene.
    EXPECT_TRUE(Manager().PoolParent()->GetGameObject()->KeptAcrossScenes());
}

TEST_F(VFXTest, NoneWarnsTheFirstTimeAndIsSilentAfterwards) {
    // None has no row in the table, yet its warning is the ordinary one for a missing pool, not
    // the one about a missing row.
    EXPECT_EQ(Manager().ShowVFX(EVFX::None, {}, true), nullptr);
    EXPECT_EQ(Manager().ShowVFX(EVFX::None, {}, true), nullptr);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"None 생성된 VFX 없음, 비동기 생성 중"});
}

TEST_F(VFXTest, APlayedCopyStandsAtZeroDepthAndGoesBackOnceItsParticlesAreDead) {
    // The depth of 7 is there to be dropped: x and y are kept and z becomes 0.
    Engine::ParticleSystem* copy = Show(EVFX::Basic_Hit, {3, 4, 7});
    ASSERT_NE(copy, nullptr);
    Engine::Vector3 at = copy->GetTransform()->Position();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, 4);
    EXPECT_FLOAT_EQ(at.z, 0);
    auto* unit = Engine::GameObject::Create("Unit");
    // Moving the copy under a unit makes the last check meaningful, since the return has to bring
    // it back under the pool parent.
    copy->GetTransform()->SetParent(unit->GetTransform());
    // The wait ends in the frame in which the last particle dies. The manager looks at the copy
    // one frame later, so it is still active here and one more step is needed.
    ASSERT_TRUE(StepUntil([&] { return !copy->IsAlive(); }, 120));
    EXPECT_TRUE(copy->GetGameObject()->ActiveSelf()) << "noticed in the next frame";
    Step();
    EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
    EXPECT_EQ(copy->GetTransform()->Parent(), Manager().PoolParent());
}

TEST_F(VFXTest, ShowingMoreCopiesAtOnceThanGeneratedGrowsThePoolByFive) {
    std::set<Engine::ParticleSystem*> shown;
    // Nothing is given back between the requests. The first two take the generated copies, the
    // third finds none waiting and five more are made: 2 + 5 = 7.
    for (int i = 0; i < 3; ++i)
        shown.insert(Show(EVFX::Basic_Hit));
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(Copies(), 7u);
}

TEST_F(VFXTest, ACopyStoppedByHandWhileWatchedGoesBackToItsPoolOnce) {
    // An aura: played, attached to its unit, given back when the unit dies.
    Engine::ParticleSystem* aura = Show(EVFX::Elite_Aura, {0, 0, 0}, true);
    ASSERT_NE(aura, nullptr);
    auto* unit = Engine::GameObject::Create("EliteUnit");
    aura->GetTransform()->SetParent(unit->GetTransform());
    Step(10);
    // The copy is stopped while the manager is still watching it, so two paths could now return
    // it: this call and the watcher.
    Manager().StopVFX(EVFX::Elite_Aura, aura);
    EXPECT_FALSE(aura->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(aura->IsAlive());
    EXPECT_EQ(aura->GetTransform()->Parent(), Manager().PoolParent());
    // Long enough for the watcher to notice a dead copy and queue it a second time, if it had not
    // been called off.
    Step(60);
    // Taken again and held by its caller: the old watcher must leave it be.
    Engine::ParticleSystem* again = Manager().ShowVFX(EVFX::Elite_Aura, {}, false);
    // The pool holds a single copy, so the same object comes out again. That is the risky case,
    // because an old watcher would still be pointing at it.
    EXPECT_EQ(again, aura);
    Step(60);
    EXPECT_TRUE(again->GetGameObject()->ActiveSelf());
    // Had the copy been queued twice, these two would be the same object.
    Engine::ParticleSystem* second = Manager().ShowVFX(EVFX::Elite_Aura, {}, false);
    // The only copy is held, so the pool has to grow to serve this request.
    EXPECT_NE(second, again);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(VFXTest, AWatchedCopyThatCameBackIsNotGivenBackAgainByHand) {
    Engine::ParticleSystem* copy = Show(EVFX::Basic_Hit);
    // Here the watcher is first: the copy goes back by itself, and the call by hand comes too
    // late.
    ASSERT_TRUE(StepUntil([&] { return !copy->GetGameObject()->ActiveSelf(); }, 120));
    Manager().StopVFX(EVFX::Basic_Hit, copy);
    EXPECT_EQ(Warnings(),
              std::vector<std::string>{"Basic_Hit VFX copy is already back in its pool"});
    // A copy queued twice would be handed out twice, and the set would then hold one pointer
    // instead of two.
    std::set<Engine::ParticleSystem*> shown{Show(EVFX::Basic_Hit), Show(EVFX::Basic_Hit)};
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(VFXTest, ACopyShownWithoutPlayIsNeitherStartedNorWatched) {
    Engine::ParticleSystem* copy = Show(EVFX::Basic_Hit, {}, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsPlaying());
    // A played Basic_Hit is back well within 120 frames, so a watcher would have taken this copy
    // by now. A copy shown without play stays out until its caller hands it to StopVFX.
    Step(120);
    EXPECT_TRUE(copy->GetGameObject()->ActiveSelf());
    Manager().StopVFX(EVFX::Basic_Hit, copy);
    EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
}

TEST_F(VFXTest, StopForATypeWithoutPoolOnlyStopsTheParticles) {
    auto* go = Engine::GameObject::Create("Loose");
    auto* particles = go->AddComponent<Engine::ParticleSystem>();
    particles->Play();
    // No pool for Spore has been built and the particles were made outside the manager, so there
    // is nowhere to return them: they stop, and their object stays active.
    Manager().StopVFX(EVFX::Spore, particles);
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_TRUE(go->ActiveSelf());
}

// One way in which an effect can be unusable: the table rows that cause it and the exact warning
// expected. The name becomes part of the test's name, where only letters, digits and underscores
// are allowed.
struct BrokenEffect {
    const char* name;
    const char* rows;
    const char* warning;
};

class BrokenVFX : public VFXTest, public ::testing::WithParamInterface<BrokenEffect> {};

TEST_P(BrokenVFX, GivesNoCopyAndOneWarningNotAFailureOnEveryHit) {
    LoadVfxRows(GetParam().rows);
    for (int hit = 0; hit < 3; ++hit) {
        // Declared outside the macro because the assignment happens in the macro's own block,
        // while the result is checked after it.
        Engine::ParticleSystem* copy = nullptr;
        EXPECT_NO_THROW(copy = Manager().ShowVFX(EVFX::Spore, {}, true));
        EXPECT_EQ(copy, nullptr);
    }
    // Building the pool directly must also stay quiet: it neither throws nor adds a second warning
    // after the three hits.
    EXPECT_NO_THROW(Manager().InstantiateVFX(EVFX::Spore));
    EXPECT_EQ(Warnings(), std::vector<std::string>{GetParam().warning});
    // Two of the cases ask for three copies, so a zero here shows that nothing half-made is left
    // under the pool parent.
    EXPECT_EQ(Copies(), 0u);
}

// The cases fail at successive stages: no row for the type, a row whose key does not load, and a
// key that does load but whose object has no particle system.
INSTANTIATE_TEST_SUITE_P(
    Effects, BrokenVFX,
    ::testing::Values(
        BrokenEffect{"NoRow", R"([{"ID": 1, "EVFX": "Basic_Hit", "prefab_key": "VFX_Basic_Hit"}])",
                     "Spore VFX has no row in the VFX table; it is not shown"},
        BrokenEffect{
            "UnknownKey",
            R"([{"ID": 1, "EVFX": "Spore", "prefab_key": "VFX_Nowhere", "generate_count": 3}])",
            "Spore VFX is not shown: 'VFX_Nowhere' 어드레서블 로드를 실패하였습니다"},
        BrokenEffect{
            "NoParticleSystem",
            R"([{"ID": 1, "EVFX": "Spore", "prefab_key": "SimpleLoadingView", "generate_count": 3}])",
            "Spore VFX is not shown: Engine.ParticleSystem is null"}),
    [](const auto& info) { return std::string(info.param.name); });

// The default content: every row of the game's effect table has a template
// whose particles play, and every effect dies out but the looping ones: the
// elite aura, and the flame and the ground fire, which burn for as long as
// their attack or area lasts and are stopped by it.
TEST_F(VFXTest, EveryEffectOfTheGameTableHasATemplateThatPlays) {
    auto text =
        Engine::Files::ReadText(ZembrantTest::SourceDir() / "content" / "tables" / "VFX.json");
    // Must hold before the text is dereferenced below.
    ASSERT_TRUE(text);
    auto table = Engine::Json::parse(*text).at("VFX");
    LoadVfxRows(table.dump());
    for (const auto& row : table) {
        std::string name = row.at("EVFX").get<std::string>();
        auto parsed = Vexil::Util::DataControl::ParseEnumName<EVFX>(name, false);
        ASSERT_TRUE(parsed) << name;
        EVFX type = *parsed;
        Engine::ParticleSystem* copy = Show(type);
        ASSERT_NE(copy, nullptr) << name;
        if (type == EVFX::Elite_Aura || type == EVFX::FlameThrower || type == EVFX::Molotov) {
            EXPECT_TRUE(copy->loop) << name;
            // Clearing removes the live particles as well, so the copy is dead at once. It is
            // stopped directly and not through the manager, which leaves the return to the
            // watcher.
            copy->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            // A generous limit in frames, since the effects differ in length; the wait ends as
            // soon as the copy is inactive.
            EXPECT_TRUE(StepUntil([&] { return !copy->GetGameObject()->ActiveSelf(); }, 300))
                << name << " does not go back once stopped";
            continue;
        }
        EXPECT_TRUE(StepUntil([&] { return !copy->GetGameObject()->ActiveSelf(); }, 300))
            << name << " never dies out";
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

}  // namespace
