// The artifact tab's costs: a ten-pull (ten draws, each rewriting the save,
// and the result view filled) beside ten atomic writes of the same save
// bytes, and the stage's buff lookup for every buff beside a flat array
// read. Headless, over the game's own content, for a returning player.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Files.h"
#include "engine/scene/GameObject.h"
#include "game/data/DataManager.h"
#include "game/data/GameInitializer.h"
#include "game/data/SaveData_User.h"
#include "game/lobby/ArtifactPanel.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/LobbyView.h"
#include "game/lobby/PlayableArtifactHelper.h"

namespace {

namespace fs = std::filesystem;
using Quarn::Lobby::ArtifactPanel;
using Quarn::Lobby::LobbyManager;
using Quarn::Lobby::PlayableArtifactHelper;
using Vexil::Mendro::EBuff;

// The game booted headless and brought to an open lobby, with the path and bytes of its save kept
// for the plain write benchmark. It is built once and shared through TheGame, so what one
// benchmark changes in the save is still there for the next.
class Game {
public:
    Game() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::RuntimeConfig config;
        config.headless = true;
        // The process id in the name keeps two runs at the same time from sharing a save.
        config.dataDir =
            fs::temp_directory_path() / ("zembrant-meta-bench-" + std::to_string(::getpid()));
        config.seed = 1;
        config.contentRoots = {fs::path(ZEMBRANT_BINARY_DIR) / "content",
                               fs::path(ZEMBRANT_SOURCE_DIR) / "content"};
        config.resourceRoots = {fs::path(ZEMBRANT_BINARY_DIR) / "content" / "resources",
                                fs::path(ZEMBRANT_SOURCE_DIR) / "content" / "resources"};
        std::string error;
        Engine::Runtime::Initialize(config, error);
        auto boot = Engine::Assets::Load<Engine::TemplateAsset>("BootScene");
        auto* initializer = boot.asset->Instantiate()->GetComponent<Quarn::Data::GameInitializer>();
        // Boots frame by frame, for 2000 frames at most, so that a boot that never finishes cannot
        // hang the run.
        for (int i = 0; i < 2000 && !initializer->IsFinished(); ++i)
            Engine::Runtime::Step();
        auto& save = *Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
        // The save is changed before the lobby is shown, so that the lobby is built from this
        // state.
        save.TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstPlay, true);
        save.TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstArtifact, true);
        save.UserData().NextStageOpen(3);
        LobbyManager::Show();
        // The panel may be null while the lobby is still coming up, so that is checked first on
        // each pass. After 200 frames the wait ends in any case, and BM_TenPull checks for the
        // panel again.
        for (int i = 0; i < 200 && (Panel() == nullptr || !Panel()->IsCardBuildDone()); ++i)
            Engine::Runtime::Step();
        savePath = Engine::Application::PersistentDataPath() / "SaveData" / "userData.json";
        // A snapshot taken once: later pulls rewrite the file, but these bytes stay the same. If
        // the file cannot be opened, the string is empty.
        std::ifstream in(savePath, std::ios::binary);
        saveBytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ~Game() {
        // The path is taken while the engine is still up, and the folder goes only after the
        // shutdown. The error code keeps a failed removal from throwing out of the destructor.
        fs::path folder = Engine::Application::PersistentDataPath();
        Engine::Runtime::Shutdown();
        Engine::StaticReset::ResetAll();
        std::error_code error;
        fs::remove_all(folder, error);
    }
    // Null when there is no lobby view, and also when the view's artifact category is missing or
    // of another type.
    static ArtifactPanel* Panel() {
        auto* view = LobbyManager::View();
        return view == nullptr ? nullptr
                               : dynamic_cast<ArtifactPanel*>(
                                     view->GetCategory(Quarn::Lobby::ELobbyCategory::Artifact));
    }

    fs::path savePath;
    std::string saveBytes;
};

Game& TheGame() {
    // Built on the first call and destroyed at program exit. The benchmarks call this before their
    // timed loops, so the boot is not in any figure.
    static Game game;
    return game;
}

void BM_TenPull(benchmark::State& state) {
    TheGame();
    if (Game::Panel() == nullptr || Game::Panel()->GachaView() == nullptr) {
        state.SkipWithError(LobbyManager::View() == nullptr ? "the lobby did not open"
                                                            : "the lobby has no artifact tab");
        return;
    }
    auto* gacha = Game::Panel()->GachaView();
    for (auto _ : state) {
        // Only the pull is timed; closing the result view, which the next pull needs, is left out.
        bool drawn = gacha->ResultGachaItem(10);
        benchmark::DoNotOptimize(drawn);
        state.PauseTiming();
        // Stop the reels, then close the view.
        gacha->ResultView()->Hide();
        gacha->ResultView()->Hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TenPull)->Unit(benchmark::kMillisecond);

void BM_TenAtomicSaveWrites(benchmark::State& state) {
    Game& game = TheGame();
    // Beside the real save, so the writes go to the same file system, but under another name, so
    // the save itself is not overwritten.
    const fs::path target = game.savePath.parent_path() / "bench_copy.json";
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i)
            benchmark::DoNotOptimize(Engine::Files::WriteAtomic(target, game.saveBytes));
    }
}
BENCHMARK(BM_TenAtomicSaveWrites)->Unit(benchmark::kMillisecond);

// The loops cast 0 to 11 to EBuff, so a buff numbered 12 or higher is not measured until this is
// raised.
constexpr int BUFF_COUNT = 12;

void BM_GetArtifactValueEveryBuff(benchmark::State& state) {
    TheGame();
    for (auto _ : state) {
        float total = 0.0f;
        for (int buff = 0; buff < BUFF_COUNT; ++buff)
            total += PlayableArtifactHelper::GetArtifactValue(static_cast<EBuff>(buff));
        benchmark::DoNotOptimize(total);
    }
    // A rate is lookups divided by time, and the invert flag turns it into time per lookup, in
    // seconds. With 1,000 iterations, 12,000 lookups in 120 microseconds give 0.00000001 s, or 10
    // ns.
    state.counters["per_lookup_ns"] =
        benchmark::Counter(static_cast<double>(BUFF_COUNT) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GetArtifactValueEveryBuff);

void BM_FlatArrayEveryBuff(benchmark::State& state) {
    std::array<float, BUFF_COUNT> values{};
    // The lookups are made once, before the timing, so the loop below pays for array reads alone.
    for (int buff = 0; buff < BUFF_COUNT; ++buff)
        values[static_cast<size_t>(buff)] =
            PlayableArtifactHelper::GetArtifactValue(static_cast<EBuff>(buff));
    for (auto _ : state) {
        float total = 0.0f;
        for (int buff = 0; buff < BUFF_COUNT; ++buff) {
            // Makes the compiler assume that the array may have changed, so each value is read
            // again. Without it the sum could be worked out once and reused.
            benchmark::DoNotOptimize(values);
            total += values[static_cast<size_t>(buff)];
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_FlatArrayEveryBuff);

}  // namespace
