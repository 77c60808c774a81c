// A frame of the battle units' own work: 300 units of both teams, half of
// them swinging at an enemy in reach and half chasing one, each updating its
// avoidance priority, its state and its draw order, and one in ten taking a
// blow (its stats and its health bar). Beside it, a flat loop of the same
// arithmetic over plain arrays, measured in the same run, so that the cost
// reads as a ratio on a shared machine. The goal is well under 0.3 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchRuntime.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"
#include "engine/task/Routine.h"
#include "game/data/StaticDataManager.h"
#include "game/units/PoolManager.h"
#include "game/units/StandardUnit.h"
#include "game/units/UnitDataExtension.h"
#include "game/units/UnitInfoHelper.h"
#include "game/units/UpgradeStatus.h"

namespace {

using Quarn::Units::PoolManager;
using Quarn::Units::StandardUnit;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::EClass;
using Vexil::Mendro::EUnit;

constexpr int UNITS = 300;

using ZembrantBench::Finish;

struct Field {
    std::vector<StandardUnit*> units;

    Field() {
        ZembrantBench::StartWithGameContent("units-bench");
        Finish(Quarn::Statics::StaticDataManager::LoadAllData());
        Finish(Quarn::Units::UnitInfoHelper::Initialize());
        PoolManager::Instance().Initialize();
        for (EUnit kind : {EUnit::Vagabond, EUnit::Walker})
            Finish(PoolManager::Instance().GenerateUnit(
                kind, *Vexil::Mendro::UnitDataExtension::GetUnitAddressableKey(kind)));
        Place();
    }
    ~Field() { Engine::Runtime::Shutdown(); }

    StandardUnit* Spawn(EUnit kind, ECampTeam team, Engine::Vector2 at) {
        StandardUnit* unit = PoolManager::Instance().SpawnUnitAI(kind, at);
        unit->UnitEvents.OnSFXEvent.Clear();
        unit->UnitEvents.OnVFXEvent.Clear();
        unit->Spawn(team, EClass::Normal, at, Engine::Vector3(at.x, at.y, 0));
        unit->ChangeState(Quarn::FSM::EState::Move);
        return unit;
    }

    // Pairs face each other in rows: the first half within reach, the
    // second half too far apart, so they chase.
    void Place() {
        for (int pair = 0; pair < UNITS / 2; ++pair) {
            float y = static_cast<float>(pair % 30) * 0.5f - 7.5f;
            float gap = pair < UNITS / 4 ? 0.4f : 6.0f;
            float x = static_cast<float>(pair / 30) * 0.1f;
            StandardUnit* human = Spawn(EUnit::Vagabond, ECampTeam::Human, {x - gap / 2, y});
            StandardUnit* zombie = Spawn(EUnit::Walker, ECampTeam::Zombie, {x + gap / 2, y});
            human->Hit(zombie, 0, false);
            zombie->Hit(human, 0, false);
            human->StartBattle();
            zombie->StartBattle();
            units.push_back(human);
            units.push_back(zombie);
        }
    }
};

void BM_UnitFrame(benchmark::State& state) {
    Field field;
    size_t next = 0;
    for (auto _ : state) {
        for (StandardUnit* unit : field.units)
            unit->Update();
        Engine::RoutineRunner::StepAll();
        // One in ten takes a blow that does not kill: stats and bar.
        for (int i = 0; i < UNITS / 10; ++i) {
            StandardUnit* unit = field.units[next];
            next = (next + 7) % field.units.size();
            auto* attacker = dynamic_cast<StandardUnit*>(unit->TargetUnit());
            unit->Hit(attacker, 0, false);
        }
    }
    state.SetItemsProcessed(state.iterations() * UNITS);
}
BENCHMARK(BM_UnitFrame)->Unit(benchmark::kMicrosecond);

// The same arithmetic on plain arrays: priority from the distance to go,
// the distance to the target against the range, the draw order from the
// height, and a tenth of the stats raised by a bonus.
void BM_FlatLoopOfTheSameArithmetic(benchmark::State& state) {
    Engine::Random::InitState(1);
    std::vector<float> x(UNITS), y(UNITS), goalX(UNITS), goalY(UNITS), range(UNITS, 0.8f);
    std::vector<int> priority(UNITS), order(UNITS), health(UNITS, 30);
    std::vector<int> target(UNITS);
    for (int i = 0; i < UNITS; ++i) {
        x[i] = Engine::Random::Range(-5.0f, 5.0f);
        y[i] = Engine::Random::Range(-8.0f, 8.0f);
        goalX[i] = -x[i];
        goalY[i] = y[i];
        target[i] = i ^ 1;
    }
    int swings = 0;
    for (auto _ : state) {
        for (int i = 0; i < UNITS; ++i) {
            float d = std::hypot(x[i] - goalX[i], y[i] - goalY[i]);
            priority[i] = std::clamp(999 - static_cast<int>(std::nearbyint(10 * d)), 0, 999);
            int t = target[i];
            float reach = std::hypot(x[i] - x[t], y[i] - (y[t] + 0.55f));
            swings += reach <= range[i] ? 1 : 0;
            order[i] = static_cast<int>(std::nearbyint(-100 * y[i]));
        }
        for (int i = 0; i < UNITS / 10; ++i)
            health[i] = Quarn::Units::UpgradeStatus::Raise(health[i], 0.0f);
        benchmark::DoNotOptimize(priority.data());
        benchmark::DoNotOptimize(order.data());
        benchmark::DoNotOptimize(swings);
    }
    state.SetItemsProcessed(state.iterations() * UNITS);
}
BENCHMARK(BM_FlatLoopOfTheSameArithmetic)->Unit(benchmark::kMicrosecond);

}  // namespace
