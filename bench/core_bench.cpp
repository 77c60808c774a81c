// The cost of the frame loop's basic machinery.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"

namespace {

// Times three parts of a frame: updating many components, resuming tasks that wait for the next
// frame, and invoking an event. The first two step a headless runtime with a fixed seed and report
// items as iterations times the argument, so their rate reads per component or per task. The event
// benchmark needs no runtime.
class Spinner : public Engine::Component {
public:
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

// Ties the engine to a scope: declared first in a benchmark, it is destroyed last, after the tasks
// made there.
struct HeadlessRuntime {
    HeadlessRuntime() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::RuntimeConfig config;
        config.headless = true;
        config.dataDir = std::filesystem::temp_directory_path() / "zembrant-bench";
        config.seed = 1;
        std::string error;
        Engine::Runtime::Initialize(config, error);
    }
    ~HeadlessRuntime() { Engine::Runtime::Shutdown(); }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    HeadlessRuntime runtime;
    for (int64_t i = 0; i < state.range(0); ++i) {
        Engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    }
    // One frame outside the timed loop keeps the cost of the first frame after creation out of the
    // result.
    Engine::Runtime::Step();
    for (auto _ : state)
        Engine::Runtime::Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Arg(10000);

// The counter is held by reference across the wait, so it must outlive the task.
Engine::Task<void> WaitOneFrame(int& resumed) {
    co_await Engine::NextFrame();
    ++resumed;
}

void BM_ResumeWaitingTasks(benchmark::State& state) {
    HeadlessRuntime runtime;
    int resumed = 0;
    for (auto _ : state) {
        // Creating the tasks is not timed; the step that resumes them is, along with destroying
        // the vector at the end of the iteration.
        state.PauseTiming();
        std::vector<Engine::Task<void>> tasks;
        tasks.reserve(static_cast<size_t>(state.range(0)));
        for (int64_t i = 0; i < state.range(0); ++i)
            tasks.push_back(WaitOneFrame(resumed));
        state.ResumeTiming();
        Engine::Runtime::Step();
    }
    benchmark::DoNotOptimize(resumed);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResumeWaitingTasks)->Arg(10000);

struct Listener {
    int total = 0;
    void On(int v) { total += v; }
};

void BM_InvokeEventWithTenHandlers(benchmark::State& state) {
    Listener listeners[10];
    Engine::Event<void(int)> e;
    for (auto& l : listeners)
        e.Add(&l, &Listener::On);
    // One iteration is one Invoke, so the time covers all ten handler calls together.
    for (auto _ : state)
        e.Invoke(1);
    benchmark::DoNotOptimize(listeners[0].total);
}
BENCHMARK(BM_InvokeEventWithTenHandlers);

}  // namespace
