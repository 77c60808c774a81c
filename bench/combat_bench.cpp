// A frame of the fight: 300 units of all six kinds (melee blows, circle
// strikes, throwers with their projectiles, bombs and bottles opening
// areas, flame sweeps and chains), each frame a whole engine step with the
// physics and its contacts, the units, their routines and tweens. Beside
// it, the physics step of the same field alone (its share of the frame),
// and a flat loop of the same distance tests over plain arrays, all in one
// run, so the cost reads as ratios on a shared machine. The goal is a frame
// under 0.5 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchRuntime.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/StaticDataManager.h"
#include "game/units/PoolManager.h"
#include "game/units/StandardUnit.h"
#include "game/units/UnitDataExtension.h"
#include "game/units/UnitInfoHelper.h"

namespace {

using Quarn::Units::PoolManager;
using Quarn::Units::StandardUnit;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::EClass;
using Vexil::Mendro::EUnit;

constexpr int UNITS = 300;
// One of each kind a side, repeated: melee, circle, thrower, bomb, flame,
// chain for the Humans; the Zombies' melee, circle and throwers.
constexpr EUnit HUMANS[] = {EUnit::Vagabond, EUnit::Cyborg,     EUnit::Slinger,
                            EUnit::Molotov,  EUnit::Pyromaniac, EUnit::Cop};
constexpr EUnit ZOMBIES[] = {EUnit::Walker,        EUnit::Heavy, EUnit::Thrower,
                             EUnit::Walker_Bucket, EUnit::Cook,  EUnit::Boxer};

using ZembrantBench::Finish;

struct Field {
    std::vector<StandardUnit*> units;

    Field() {
        ZembrantBench::StartWithGameContent("combat-bench");
        Finish(Quarn::Statics::StaticDataManager::LoadAllData());
        Finish(Quarn::Units::UnitInfoHelper::Initialize());
        PoolManager::Instance().Initialize();
        for (const EUnit* side : {HUMANS, ZOMBIES}) {
            for (int i = 0; i < 6; ++i)
                Finish(PoolManager::Instance().GenerateUnit(
                    side[i], *Vexil::Mendro::UnitDataExtension::GetUnitAddressableKey(side[i])));
        }
        Place();
        // Into the fight: targets found, first throws in the air.
        for (int frame = 0; frame < 120; ++frame)
            Engine::Runtime::Step(false);
    }
    ~Field() { Engine::Runtime::Shutdown(); }

    StandardUnit* Spawn(EUnit kind, ECampTeam team, Engine::Vector2 at) {
        StandardUnit* unit = PoolManager::Instance().SpawnUnitAI(kind, at);
        if (unit == nullptr)
            return nullptr;
        unit->UnitEvents.OnSFXEvent.Clear();
        // Elites last the whole measure.
        unit->Spawn(team, EClass::Elite, at, Engine::Vector3(-at.x, at.y, 0));
        unit->SetDestination(Engine::Vector2(-at.x, at.y));
        unit->ChangeState(Quarn::FSM::EState::Move);
        return unit;
    }

    // Two lines facing each other across a gap of 3, in thirty rows.
    void Place() {
        for (int pair = 0; pair < UNITS / 2; ++pair) {
            float y = static_cast<float>(pair % 30) * 0.5f - 7.5f;
            float x = 1.5f + static_cast<float>(pair / 30) * 0.4f;
            if (StandardUnit* h = Spawn(HUMANS[pair % 6], ECampTeam::Human, {-x, y}))
                units.push_back(h);
            if (StandardUnit* z = Spawn(ZOMBIES[pair % 6], ECampTeam::Zombie, {x, y}))
                units.push_back(z);
        }
    }

    size_t OnField() const {
        size_t n = 0;
        for (StandardUnit* unit : units)
            n += unit->GetGameObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
};

void BM_CombatFrame(benchmark::State& state) {
    Field field;
    for (auto _ : state)
        Engine::Runtime::Step(false);
    state.counters["units_on_field"] = static_cast<double>(field.OnField());
    state.SetItemsProcessed(state.iterations() * UNITS);
}
BENCHMARK(BM_CombatFrame)->Unit(benchmark::kMicrosecond);

// The physics step alone on the same field: its share of the frame.
void BM_PhysicsShareOfTheFrame(benchmark::State& state) {
    Field field;
    for (auto _ : state)
        Engine::PhysicsWorld::Step();
    state.SetItemsProcessed(state.iterations() * UNITS);
}
BENCHMARK(BM_PhysicsShareOfTheFrame)->Unit(benchmark::kMicrosecond);

// The distance tests a frame of the fight makes, on plain arrays: each
// unit against its target's point, each circle strike and area against
// the units around, each chain link's search.
void BM_FlatLoopOfTheSameDistanceTests(benchmark::State& state) {
    Engine::Random::InitState(1);
    std::vector<float> x(UNITS), y(UNITS);
    for (int i = 0; i < UNITS; ++i) {
        x[i] = Engine::Random::Range(-4.0f, 4.0f);
        y[i] = Engine::Random::Range(-8.0f, 8.0f);
    }
    int struck = 0;
    for (auto _ : state) {
        for (int i = 0; i < UNITS; ++i) {
            int t = (i + 1) % UNITS;
            struck += std::hypot(x[i] - x[t], y[i] - y[t] - 0.55f) <= 0.8f ? 1 : 0;
        }
        // A sixth of the units strike a circle or search a link around a
        // point: a test against every unit.
        for (int i = 0; i < UNITS; i += 6) {
            for (int j = 0; j < UNITS; ++j)
                struck += std::hypot(x[i] - x[j], y[i] - y[j]) <= 1.5f ? 1 : 0;
        }
        benchmark::DoNotOptimize(struck);
    }
    state.SetItemsProcessed(state.iterations() * UNITS);
}
BENCHMARK(BM_FlatLoopOfTheSameDistanceTests)->Unit(benchmark::kMicrosecond);

}  // namespace
