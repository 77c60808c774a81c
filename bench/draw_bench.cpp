// Drawing cost per frame: 100, 1,000 and 5,000 sprites through the SDL back
// end (offscreen video, software renderer) and through the null back end,
// where a frame runs the pre-draw steps but draws nothing. The sort alone
// is measured as well, since the null back end skips it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

bool Start(bool window) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    Log::SetConsoleEnabled(false);
    RuntimeConfig config;
    config.headless = !window;
    config.dataDir = std::filesystem::temp_directory_path() / "zembrant-draw-bench";
    config.seed = 1;
    config.language = SystemLanguage::English;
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

void DrawSprites(benchmark::State& state, bool window) {
    if (!Start(window)) {
        state.SkipWithError("the runtime did not start");
        return;
    }
    int count = static_cast<int>(state.range(0));
    BuildScene(count);
    Runtime::Step();
    for (auto _ : state)
        Runtime::Step();
    state.SetItemsProcessed(state.iterations() * count);
    Runtime::Shutdown();
}

void SortSprites(benchmark::State& state) {
    if (!Start(false)) {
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

BENCHMARK_CAPTURE(DrawSprites, Sdl, true)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawSprites, Null, false)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SortSprites)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
