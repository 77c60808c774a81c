// The lobby's two costs a player waits for: its first show (the "LobbyView"
// template cloned, every tab initialised, the frames its loads take) beside
// cloning the template alone, and the return from a stage (the kept lobby
// shown again, every tab refreshed). Headless, over the game's own content.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "game/data/DataManager.h"
#include "game/data/GameInitializer.h"
#include "game/data/SaveData_User.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/LobbyView.h"

namespace {

namespace fs = std::filesystem;
using Quarn::Lobby::ELobbyCategory;
using Quarn::Lobby::LobbyManager;
using Quarn::Lobby::LobbyView;

// The whole game started headless, up to its lobby, for a returning player.
class Game {
public:
    Game() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::RuntimeConfig config;
        config.headless = true;
        config.dataDir =
            fs::temp_directory_path() / ("zembrant-lobby-bench-" + std::to_string(::getpid()));
        config.seed = 1;
        config.contentRoots = {fs::path(ZEMBRANT_BINARY_DIR) / "content",
                               fs::path(ZEMBRANT_SOURCE_DIR) / "content"};
        config.resourceRoots = {fs::path(ZEMBRANT_BINARY_DIR) / "content" / "resources",
                                fs::path(ZEMBRANT_SOURCE_DIR) / "content" / "resources"};
        std::string error;
        Engine::Runtime::Initialize(config, error);
        auto boot = Engine::Assets::Load<Engine::TemplateAsset>("BootScene");
        auto* initializer = boot.asset->Instantiate()->GetComponent<Quarn::Data::GameInitializer>();
        for (int i = 0; i < 2000 && !initializer->IsFinished(); ++i)
            Engine::Runtime::Step();
        // A returning player: back from the first stage through its menu.
        Save().TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstPlay, true);
        LobbyManager::Show();
        Steps(60);
        lobby = Engine::Assets::Load<Engine::TemplateAsset>(LobbyManager::ADDRESSABLE_KEY);
    }
    ~Game() {
        fs::path folder = Engine::Application::PersistentDataPath();
        Engine::Runtime::Shutdown();
        Engine::StaticReset::ResetAll();
        std::error_code error;
        fs::remove_all(folder, error);
    }
    static Quarn::Data::SaveData_User& Save() {
        return *Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    }
    static void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            Engine::Runtime::Step();
    }
    static bool AllTabsReady(LobbyView* view) {
        for (auto* panel : view->Categories()) {
            if (!panel->IsButtonBound())
                return false;
        }
        return true;
    }

    Engine::AssetLoad<Engine::TemplateAsset> lobby;
};

Game& TheGame() {
    static Game game;
    return game;
}

void BM_CloneLobbyTemplate(benchmark::State& state) {
    Game& game = TheGame();
    for (auto _ : state) {
        Engine::GameObject* copy = game.lobby.asset->Instantiate();
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        Engine::DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CloneLobbyTemplate)->Unit(benchmark::kMillisecond);

// As the first LobbyManager.Show builds it: clone, Init of the view and
// every tab, the Stage tab shown, and the frames until every tab is ready.
void BM_FirstShow(benchmark::State& state) {
    Game& game = TheGame();
    int frames = 0;
    for (auto _ : state) {
        auto* view = game.lobby.asset->Instantiate()->GetComponent<LobbyView>();
        view->Init(Game::Save(), {});
        view->ShowLobbyView(ELobbyCategory::Stage, Game::Save());
        while (!Game::AllTabsReady(view)) {
            Engine::Runtime::Step();
            ++frames;
        }
        state.PauseTiming();
        Engine::DestroyImmediate(view->GetGameObject());
        Game::Steps(1);
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstShow)->Unit(benchmark::kMillisecond);

// The stage hides the lobby; coming back shows the kept one and refreshes
// every tab.
void BM_ReturnFromStage(benchmark::State& state) {
    TheGame();
    for (auto _ : state) {
        state.PauseTiming();
        LobbyManager::Release();
        Game::Steps(1);
        state.ResumeTiming();
        LobbyManager::Show();
    }
}
BENCHMARK(BM_ReturnFromStage)->Unit(benchmark::kMicrosecond);

}  // namespace
