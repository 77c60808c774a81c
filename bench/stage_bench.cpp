// A whole headless frame of stage 1 with 300 units fighting between the two
// camps: the stage, its heroes and orchard, the units, physics, navigation
// and every routine, as Runtime::Step runs them. The enemy waves are
// stopped and the fallen are replaced between frames, so every measured
// frame holds 300 units. Beside it, a flat loop over the same number of
// positions in the same run, so that the cost reads as a ratio on a shared
// machine. The goal is under 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchRuntime.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Random.h"
#include "engine/task/Task.h"
#include "game/data/DataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/stage/InGameManager.h"
#include "game/stage/StageController.h"
#include "game/units/PoolManager.h"
#include "game/units/UnitBase.h"
#include "game/units/UnitInfoHelper.h"

namespace {

using Quarn::Stage::InGameManager;
using Quarn::Units::PoolManager;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::EClass;
using Vexil::Mendro::EUnit;

constexpr int UNITS = 300;

template <class Done>
void StepUntil(Done done, int frames = 1200) {
    for (int frame = 0; frame < frames && !done(); ++frame)
        Engine::Runtime::Step(false);
}

template <class T>
void Finish(const Engine::Task<T>& task) {
    StepUntil([&] { return task.IsCompleted(); });
}

struct Stage {
    Quarn::Stage::StageController* stage = nullptr;
    bool ready = false;

    Stage() {
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                    "zembrant-stage-bench");
        if (!ZembrantBench::StartWithGameContent("stage-bench"))
            return;
        Finish(Quarn::Statics::StaticDataManager::LoadAllData());
        Quarn::Data::DataManager::Instance().Initialize();
        Finish(Quarn::Units::UnitInfoHelper::Initialize());
        PoolManager::Instance().Initialize();
        StepUntil([] { return PoolManager::Instance().FillsDone(); });
        Quarn::Lobby::PlayableUpgradeHelper::Initialize();
        Quarn::Stage::InGameManager::SetGameState(Quarn::Stage::EGameState::InGame);
        InGameManager::Instance().LoadStage(1, "Stage_01", "Stage").Forget();
        StepUntil([] { return !InGameManager::Instance().IsLoading(); });
        stage = InGameManager::Instance().Stage();
        if (stage == nullptr)
            return;
        stage->ReleaseAgentCamp();
        TopUp();
        // Let the two crowds meet before measuring.
        StepUntil([] { return false; }, 600);
        ready = true;
    }
    ~Stage() { Engine::Runtime::Shutdown(); }

    // Both camps send units until 300 are on the field, half a side.
    void TopUp() {
        std::vector<Quarn::Units::UnitBase*> spawned = PoolManager::Instance().SpawnedUnits();
        int humans = 0;
        for (auto* unit : spawned)
            humans += unit->Team() == ECampTeam::Human ? 1 : 0;
        int zombies = static_cast<int>(spawned.size()) - humans;
        for (; humans < UNITS / 2; ++humans)
            stage->CreateUnit(ECampTeam::Human, ECampTeam::Zombie, EUnit::Vagabond, EClass::Normal);
        for (; zombies < UNITS / 2; ++zombies)
            stage->CreateUnit(ECampTeam::Zombie, ECampTeam::Human, EUnit::Walker, EClass::Normal);
    }
};

void BM_StageFrame(benchmark::State& state) {
    Stage field;
    if (!field.ready) {
        state.SkipWithError("stage 1 did not load");
        return;
    }
    for (auto _ : state) {
        Engine::Runtime::Step(false);
        state.PauseTiming();
        field.TopUp();
        state.ResumeTiming();
    }
    state.counters["units"] = static_cast<double>(PoolManager::Instance().SpawnedUnits().size());
    state.SetItemsProcessed(state.iterations() * UNITS);
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

// A step over plain arrays of 300 positions: each walks toward its goal and
// measures itself against its nearest foe of ten.
void BM_FlatLoopOverThePositions(benchmark::State& state) {
    Engine::Random::InitState(1);
    std::vector<float> x(UNITS), y(UNITS), goalX(UNITS);
    for (int i = 0; i < UNITS; ++i) {
        x[i] = Engine::Random::Range(-4.0f, 4.0f);
        y[i] = Engine::Random::Range(1.5f, 4.5f);
        goalX[i] = i % 2 == 0 ? 4.0f : -4.0f;
    }
    int inReach = 0;
    for (auto _ : state) {
        for (int i = 0; i < UNITS; ++i) {
            float step = std::clamp(goalX[i] - x[i], -0.02f, 0.02f);
            x[i] += step;
            float nearest = 1e9f;
            for (int j = (i + 1) % 2; j < UNITS; j += UNITS / 10 + 1)
                nearest = std::min(nearest, std::hypot(x[i] - x[j], y[i] - y[j]));
            inReach += nearest < 0.8f ? 1 : 0;
        }
        benchmark::DoNotOptimize(x.data());
        benchmark::DoNotOptimize(inReach);
    }
    state.SetItemsProcessed(state.iterations() * UNITS);
}
BENCHMARK(BM_FlatLoopOverThePositions)->Unit(benchmark::kMicrosecond);

}  // namespace
