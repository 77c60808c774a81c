// Instantiating a template of 50 objects (a root, 7 children, 6 grandchildren
// each), every object carrying a component with a value, a vector and a
// reference into the template, 1,000 times per iteration.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetFields.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Files.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace {

namespace fs = std::filesystem;

// Component carried by each of the 50 objects. Its members are filled from the "fields" block that
// Part() writes, so a new member needs an entry there and in the registration below.
class BenchPart : public Engine::Component {
public:
    int value = 0;
    Engine::Vector2 offset;
    Engine::Ref<Engine::GameObject> root;
};

// The name "Bench.Part" and the three field names must match the strings in Part() exactly,
// because the template's JSON refers to the component only by that text.
ZEMBRANT_REGISTER_COMPONENT(BenchPart, "Bench.Part", r.Field("value", &BenchPart::value),
                            r.Field("offset", &BenchPart::offset),
                            r.Field("root", &BenchPart::root));

// Wraps one component in an array, since an object's "components" entry is a list. Part(3) gives
// value 3 and offset (3, -3), so the objects carry differing data.
Engine::Json Part(int value) {
    return Engine::Json::array(
        {{{"type", "Bench.Part"},
          {"fields", {{"value", value}, {"offset", {value, -value}}, {"root", ""}}}}});
}

// Numbers the parts in depth-first order: the root has 0, child c has 1 + 7c and its leaves the
// next six. Child 6 gets 43 and its leaves 44 to 49, which makes 50 objects.
Engine::Json FiftyObjects() {
    Engine::Json root = {
        {"name", "Root"}, {"components", Part(0)}, {"children", Engine::Json::array()}};
    int n = 1;
    for (int c = 0; c < 7; ++c) {
        Engine::Json child = {{"name", "Child" + std::to_string(c)},
                              {"transform", {{"position", {c, 0, 0}}}},
                              {"components", Part(n++)},
                              {"children", Engine::Json::array()}};
        for (int g = 0; g < 6; ++g)
            child["children"].push_back(
                {{"name", "Leaf" + std::to_string(g)}, {"components", Part(n++)}});
        // The child is copied into the root here, so its leaves have to be in place first; any
        // added to it later would not reach the root.
        root["children"].push_back(child);
    }
    return root;
}

// Engine lifetime for one benchmark. The catalogue and template are on disk before Initialize is
// given their folder as a content root. Both benchmarks use the same folder and the destructor
// deletes it, so two of these must not be alive together.
struct TemplateRuntime {
    fs::path content = fs::temp_directory_path() / "zembrant-template-bench";

    TemplateRuntime() {
        Engine::Log::SetConsoleEnabled(false);
        fs::create_directories(content / "templates");
        Engine::Json catalogue = {
            {"assets",
             {{{"key", "Fifty"}, {"kind", "template"}, {"path", "templates/fifty.json"}}}}};
        Engine::Files::WriteAtomic(content / "catalogue.json", catalogue.dump(), false);
        Engine::Files::WriteAtomic(content / "templates/fifty.json", FiftyObjects().dump(), false);
        Engine::RuntimeConfig config;
        config.headless = true;
        // Lies inside the content folder, so the destructor's single remove_all clears it too.
        config.dataDir = content / "data";
        config.seed = 1;
        config.contentRoots = {content};
        std::string error;
        Engine::Runtime::Initialize(config, error);
    }
    ~TemplateRuntime() {
        Engine::Runtime::Shutdown();
        // With an error code remove_all reports a failed deletion instead of throwing, which would
        // end the program from a destructor.
        std::error_code ec;
        fs::remove_all(content, ec);
    }
};

void BM_InstantiateFiftyObjectTemplate1000Times(benchmark::State& state) {
    TemplateRuntime runtime;
    auto fifty = Engine::Assets::Load<Engine::TemplateAsset>("Fifty").asset;
    std::vector<Engine::GameObject*> copies;
    // Room for a full batch up front, and clear() keeps the capacity, so the timed loop never pays
    // for the vector growing.
    copies.reserve(1000);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            copies.push_back(fifty->Instantiate());
        // Destruction stays outside the measurement, and it must happen in each iteration:
        // otherwise 50,000 more objects would be alive at the start of every next one.
        state.PauseTiming();
        for (auto* copy : copies)
            Engine::DestroyImmediate(copy);
        copies.clear();
        state.ResumeTiming();
    }
    // Counts single Instantiate calls, so the reported rate is templates per second and not
    // batches.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_InstantiateFiftyObjectTemplate1000Times)->Unit(benchmark::kMillisecond);

void BM_LoadFiftyObjectTemplate(benchmark::State& state) {
    TemplateRuntime runtime;
    for (auto _ : state) {
        auto loaded = Engine::Assets::Load<Engine::TemplateAsset>("Fifty");
        benchmark::DoNotOptimize(loaded.asset->Root());
        Engine::Assets::Release(loaded.handle);
        state.PauseTiming();
        Engine::Runtime::Step(false);  // the released template is destroyed at the frame's end
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
