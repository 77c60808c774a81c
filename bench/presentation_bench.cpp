// The presentation kit's hot paths: many tweens in one frame, and a pool
// serving and taking back many objects.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "presentation/pool/PoolBase.h"
#include "presentation/tween/DoTween.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

class Pooled : public Engine::Component {};
ZEMBRANT_REGISTER_COMPONENT(Pooled, "Bench.Pooled");

struct HeadlessRuntime {
    HeadlessRuntime() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::RuntimeConfig config;
        config.headless = true;
        config.dataDir = std::filesystem::temp_directory_path() / "zembrant-bench";
        config.seed = 1;
        std::filesystem::path source = ZEMBRANT_SOURCE_DIR;
        std::filesystem::path binary = ZEMBRANT_BINARY_DIR;
        config.contentRoots = {binary / "content", source / "content"};
        config.resourceRoots = {binary / "content" / "resources", source / "content" / "resources"};
        std::string error;
        Engine::Runtime::Initialize(config, error);
    }
    ~HeadlessRuntime() { Engine::Runtime::Shutdown(); }
};

// One frame (without drawing) while `range` objects each run a move that
// lasts far longer than the benchmark.
void BM_FrameWithRunningTweens(benchmark::State& state) {
    HeadlessRuntime runtime;
    std::vector<Engine::Task<void>> tweens;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* target = Engine::GameObject::Create("tweened")->GetTransform();
        tweens.push_back(Quarn::Tween::DoTween::DOMoveAsyncTimeBase(
            target, Vector3(0, 0, 0), Vector3(10, 10, 0), 1.0e9f,
            Quarn::Tween::ETweenCurveType::EaseOutSine));
    }
    Engine::Runtime::Step(false);
    for (auto _ : state)
        Engine::Runtime::Step(false);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(1000);

// The same frame with the objects but no tweens, to set the tweens' share apart.
void BM_FrameWithIdleObjects(benchmark::State& state) {
    HeadlessRuntime runtime;
    for (int64_t i = 0; i < state.range(0); ++i)
        Engine::GameObject::Create("idle");
    Engine::Runtime::Step(false);
    for (auto _ : state)
        Engine::Runtime::Step(false);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithIdleObjects)->Arg(1000);

// Every copy of a key spawned, then every one despawned.
void BM_PoolSpawnAndDespawn(benchmark::State& state) {
    HeadlessRuntime runtime;
    auto* parent = Engine::GameObject::Create("pool")->GetTransform();
    auto* origin = Engine::GameObject::Create("origin")->AddComponent<Pooled>();
    Util::Pool::PoolBase<Pooled> pool(parent);
    const auto count = static_cast<int32_t>(state.range(0));
    pool.Generate(origin, "unit", count);
    std::vector<Pooled*> out(static_cast<size_t>(count));
    for (auto _ : state) {
        for (int32_t i = 0; i < count; ++i)
            out[static_cast<size_t>(i)] = pool.Spawn("unit", Vector2(1.0f, 2.0f));
        for (Pooled* copy : out)
            pool.Despawn(copy, "unit");
    }
    state.SetItemsProcessed(state.iterations() * count * 2);
}
BENCHMARK(BM_PoolSpawnAndDespawn)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
