// Drawing cost per frame at the game's 540 x 960 view, offscreen. A full
// stage as the game draws it: through the renderer SDL picks first, as a
// player's machine picks it (accelerated where there is one; on a machine
// without a GPU, OpenGL over Mesa's software rasteriser), beside SDL's own
// software renderer and beside the same stage's frames with nothing drawn.
// Then 100, 1,000 and 5,000 small scaled sprites through both renderers and
// through the null back end, where a frame runs the pre-draw steps but draws
// nothing; the sort alone is measured as well, since the null back end
// skips it. Beside the wall time, each drawn case gives the CPU time of all
// the program's threads per frame: a software rasteriser draws on threads of
// its own, and on a busy machine that total, not the main thread, sets the
// frame time. With ZEMBRANT_DRAW_BENCH_SHOTS naming a folder, each drawn
// stage case writes its first measured frame's picture there as a PNG (the
// same frame on every run, so two builds' pictures can be compared).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSession.h"
#include "engine/assets/Asset.h"
#include "engine/backend/Graphics.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace {

using namespace Engine;
using ZembrantBench::Drawing;

const char* DrawingLabel(Drawing drawing) {
    switch (drawing) {
        case Drawing::Headless:
            return "nothing drawn";
        case Drawing::DefaultRenderer:
            return "default renderer";
        case Drawing::SoftwareRenderer:
            return "software renderer";
    }
    return "";
}

// CPU seconds used so far by every thread of the program.
double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Steps frames for the benchmark's iterations, counting the CPU time of all
// threads per frame in milliseconds.
void StepFrames(benchmark::State& state) {
    double start = ProcessCpuSeconds();
    for (auto _ : state)
        Runtime::Step();
    double used = ProcessCpuSeconds() - start;
    state.counters["all_threads_cpu_ms"] =
        benchmark::Counter(used * 1000.0, benchmark::Counter::kAvgIterations);
}

// The name of the renderer SDL made for the game's window.
std::string RendererName() {
    for (Uint32 id = 1; id < 8; ++id) {
        SDL_Window* window = SDL_GetWindowFromID(id);
        SDL_Renderer* renderer = window != nullptr ? SDL_GetRenderer(window) : nullptr;
        SDL_RendererInfo info;
        if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0)
            return info.name;
    }
    return "none";
}

// Stage 1 with 40 melee units bought over 800 frames, then its frames.
void DrawStage(benchmark::State& state, Drawing drawing) {
    auto folder = ZembrantBench::BenchDataDir("draw-bench");
    bool ready = ZembrantBench::StartGame(folder, drawing) &&
                 ZembrantBench::StepUntilShown(ZembrantBench::BUY_MELEE, 1200) &&
                 ZembrantBench::Play(ZembrantBench::Buys(40, 20), 1000);
    if (!ready) {
        state.SkipWithError("the stage did not start");
    } else {
        if (const char* shots = std::getenv("ZEMBRANT_DRAW_BENCH_SHOTS")) {
            std::string error;
            std::error_code made;
            std::filesystem::create_directories(shots, made);
            auto file =
                std::filesystem::path(shots) / (std::string(DrawingLabel(drawing)) + ".png");
            if (drawing != Drawing::Headless && !Runtime::GetBackend().SaveScreenshot(file, error))
                state.SkipWithError(error.c_str());
        }
        StepFrames(state);
        state.SetLabel(std::string(DrawingLabel(drawing)) + ": " + RendererName());
    }
    ZembrantBench::StopGame();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

bool Start(Drawing drawing) {
    RuntimeConfig config = ZembrantBench::DrawingConfig(
        std::filesystem::temp_directory_path() / "zembrant-draw-bench", drawing);
    std::string error;
    return Runtime::Initialize(config, error);
}

std::shared_ptr<Sprite> MakeSprite() {
    std::vector<uint8_t> rgba(16 * 16 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<uint8_t>(i % 256);
        rgba[i + 1] = 128;
        rgba[i + 2] = 255;
        rgba[i + 3] = 255;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Runtime::GetBackend().GetGraphics()->CreateTexture(16, 16, rgba, "bench");
    sprite->rect = Rect(0, 0, 16, 16);
    sprite->pixelsPerUnit = 32.0f;
    return sprite;
}

// A field of overlapping sprites over the whole view, in mixed orders, as a
// busy stage would be.
Camera* BuildScene(int count) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    Camera* camera = cameraObject->AddComponent<Camera>();
    auto sprite = MakeSprite();
    for (int i = 0; i < count; ++i) {
        auto* r = GameObject::Create("s")->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        r->sortingOrder = (i * 7919) % 200 - 100;
        r->flipX = i % 2 == 0;
        float x = static_cast<float>((i * 37) % 100) / 100.0f * 5.6f - 2.8f;
        float y = static_cast<float>((i * 53) % 100) / 100.0f * 10.0f - 5.0f;
        r->GetTransform()->SetPosition({x, y, 0});
        r->GetTransform()->SetLocalEulerAngles({0, 0, static_cast<float>(i % 360)});
    }
    return camera;
}

void DrawSprites(benchmark::State& state, Drawing drawing) {
    if (!Start(drawing)) {
        state.SkipWithError("the runtime did not start");
        return;
    }
    int count = static_cast<int>(state.range(0));
    BuildScene(count);
    Runtime::Step();
    StepFrames(state);
    state.SetItemsProcessed(state.iterations() * count);
    state.SetLabel(std::string(DrawingLabel(drawing)) + ": " + RendererName());
    Runtime::Shutdown();
}

void SortSprites(benchmark::State& state) {
    if (!Start(Drawing::Headless)) {
        state.SkipWithError("the runtime did not start");
        return;
    }
    int count = static_cast<int>(state.range(0));
    Camera* camera = BuildScene(count);
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderSystem::DrawOrder(camera));
    state.SetItemsProcessed(state.iterations() * count);
    Runtime::Shutdown();
}

BENCHMARK_CAPTURE(DrawStage, Default, Drawing::DefaultRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawStage, Software, Drawing::SoftwareRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawStage, NothingDrawn, Drawing::Headless)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawSprites, Default, Drawing::DefaultRenderer)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawSprites, Software, Drawing::SoftwareRenderer)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawSprites, Null, Drawing::Headless)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SortSprites)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
