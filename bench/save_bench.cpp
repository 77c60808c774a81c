// The price of never losing a save: one rewrite of the save file, atomic and
// durable, beside the same bytes written without the flushes, for a new
// player and a late-game one; how many rewrites a stage and a lobby visit
// cause; and what one player action costs when each of its record changes
// rewrites the file, and when a SaveBatch writes it once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/DataContainer.h"
#include "framework/data/DataContainerLoad.h"
#include "framework/data/rows/ConfigData.h"
#include "framework/data/rows/StageData.h"
#include "framework/data/rows/UnitUnlockData.h"
#include "game/data/DataManager.h"
#include "game/data/DateTimeManager.h"
#include "game/data/SaveBatch.h"
#include "game/data/SaveData_User.h"

namespace {

namespace fs = std::filesystem;
namespace DataControl = Vexil::Util::DataControl;
using Quarn::Data::SaveData_User;
using Vexil::Mendro::ECurrency;
using Vexil::Mendro::EUpgradePanel;

constexpr int LATE_STAGES = 120;

template <typename TData>
void LoadRows(const std::string& text) {
    using Key = std::conditional_t<DataControl::IntIdRow<TData>, int32_t, std::string>;
    DataControl::DataContainer<Key, TData>::LoadData(Engine::Crypto::ToBytes(text));
}

void LoadTables(int stages) {
    LoadRows<Vexil::Mendro::ConfigData>(
        R"([{"ID": "STAMINA_MAX", "value": "30"}, {"ID": "STAMINA_RECOVORY_TIME", "value": "10"},
            {"ID": "DEFAULT_HERO_ID", "value": "1"}, {"ID": "DEFAULT_MELEE_ID", "value": "1001"}])");
    Engine::Json rows = Engine::Json::array();
    for (int id = 1; id <= stages; ++id)
        rows.push_back({{"ID", id}});
    LoadRows<Vexil::Mendro::StageData>(rows.dump());
    LoadRows<Vexil::Mendro::UnitUnlockData>(R"([{"ID":1},{"ID":2},{"ID":3},{"ID":4},{"ID":5},
        {"ID":6},{"ID":7},{"ID":8},{"ID":9},{"ID":10},{"ID":11},{"ID":12},{"ID":13},{"ID":14},{"ID":15}])");
    Vexil::Mendro::ConfigValues::LoadConfigData();
}

// A headless engine over a data folder of its own.
class Game {
public:
    Game() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::RuntimeConfig config;
        config.headless = true;
        config.dataDir =
            fs::temp_directory_path() / ("zembrant-save-bench-" + std::to_string(::getpid()));
        config.seed = 1;
        std::string error;
        Engine::Runtime::Initialize(config, error);
        Engine::Application::SetTargetFrameRate(10);
    }
    ~Game() {
        Engine::Files::SetFailureHookForTests(nullptr);
        fs::path folder = Engine::Application::PersistentDataPath();
        Engine::Runtime::Shutdown();
        Engine::StaticReset::ResetAll();
        std::error_code error;
        fs::remove_all(folder, error);
    }
    static SaveData_User& Save() {
        return *Quarn::Data::DataManager::Instance().GetData<SaveData_User>();
    }

    // Counts every rewrite of the save file from now on.
    int& CountRewrites() {
        Engine::Files::SetFailureHookForTests(
            [this](std::string_view stage, const fs::path& target) {
                if (stage == "open" && target.filename() == "userData.json")
                    ++_rewrites;
                return false;
            });
        return _rewrites;
    }

private:
    int _rewrites = 0;
};

// A player far into the game: every stage cleared and rewarded, every unit and
// node unlocked, many artifacts.
void MakeLateGame(SaveData_User& save) {
    for (int level = 2; level <= LATE_STAGES; ++level) {
        save.UserData().NextStageOpen(level);
        save.StageRewardData().ClearStage(level);
        save.StageRewardData().GetReward(level - 1);
    }
    for (int id = 1; id <= 15; ++id)
        save.UpgradeData().UnlockNode(id);
    for (int id = 1001; id <= 1030; ++id)
        save.UnitData().UnitUnlock(id);
    for (int id = 1; id <= 40; ++id) {
        save.ArtifactData().AddArtifact(id);
        save.ArtifactData().ConsumeArtifact(id, 1);
    }
    for (int i = 0; i < 30; ++i)
        save.UpgradeData().UpgradeNode(static_cast<EUpgradePanel>(i % 4));
    save.CurrencyData().ChangeCurrency(ECurrency::Coin, 987654321);
    save.CurrencyData().ChangeCurrency(ECurrency::Diamond, 123456);
}

void Prepare(benchmark::State& state) {
    bool late = state.range(0) != 0;
    LoadTables(late ? LATE_STAGES : 10);
    Quarn::Data::DataManager::Instance().Initialize();
    if (late)
        MakeLateGame(Game::Save());
    state.SetLabel(late ? "late-game save" : "default save");
}

// What every record change costs: the file built and rewritten, the replaced
// generation kept, all of it flushed to disk.
void BM_SaveRewriteDurable(benchmark::State& state) {
    Game game;
    Prepare(state);
    SaveData_User& save = Game::Save();
    for (auto _ : state)
        save.Save();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(save.SaveText().size()));
}
BENCHMARK(BM_SaveRewriteDurable)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same bytes replacing the same file atomically but without any flush.
void BM_SameBytesWithoutFlushes(benchmark::State& state) {
    Game game;
    Prepare(state);
    SaveData_User& save = Game::Save();
    std::string text = save.SaveText();
    fs::path path = save.Store().NewestPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Files::WriteAtomic(path, text, false));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SameBytesWithoutFlushes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Building the file's text without writing it; this includes the commit of
// the preference store that every save makes, itself a durable write.
void BM_SaveTextAndPreferenceCommit(benchmark::State& state) {
    Game game;
    Prepare(state);
    SaveData_User& save = Game::Save();
    for (auto _ : state)
        benchmark::DoNotOptimize(save.SaveText());
}
BENCHMARK(BM_SaveTextAndPreferenceCommit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A won three-minute stage of the furthest level: stamina paid and the
// recovery loop restarted, the stage played with the clock running, the next
// stage opened and the coins and diamonds credited on return.
void BM_RewritesPerStage(benchmark::State& state) {
    Game game;
    LoadTables(LATE_STAGES);
    Quarn::Data::DataManager::Instance().Initialize();
    auto& clock = Quarn::Data::DateTimeManager::Instance();
    clock.Initialize();
    SaveData_User& save = Game::Save();
    int& rewrites = game.CountRewrites();
    for (auto _ : state) {
        save.CurrencyData().ChangeCurrency(ECurrency::Stamina, -5);
        clock.StartStaminaRecovery();
        save.UserData().StageTry(save.UserData().StageLevel());
        for (int frame = 0; frame < 180 * 10; ++frame)
            Engine::Runtime::Step();
        int next = save.UserData().StageLevel() + 1;
        save.UserData().NextStageOpen(next);
        save.StageRewardData().ClearStage(next);
        save.CurrencyData().ChangeCurrency(ECurrency::Coin, 250);
        save.CurrencyData().ChangeCurrency(ECurrency::Diamond, 10);
    }
    state.counters["rewrites"] = benchmark::Counter(rewrites, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RewritesPerStage)->Iterations(20)->Unit(benchmark::kMillisecond);

// A lobby visit: a stage reward taken, two upgrade nodes bought, one artifact
// pulled, a free stamina refill, and the play time saved on leaving.
void BM_RewritesPerLobbyVisit(benchmark::State& state) {
    Game game;
    LoadTables(LATE_STAGES);
    Quarn::Data::DataManager::Instance().Initialize();
    SaveData_User& save = Game::Save();
    int& rewrites = game.CountRewrites();
    int level = 1;
    for (auto _ : state) {
        save.StageRewardData().GetReward(level);
        save.CurrencyData().ChangeCurrency(ECurrency::Coin, 500);
        for (EUpgradePanel panel : {EUpgradePanel::SupplyDepot, EUpgradePanel::HeroStat}) {
            save.CurrencyData().ChangeCurrency(ECurrency::Coin, -100);
            save.UpgradeData().UpgradeNode(panel);
        }
        save.CurrencyData().ChangeCurrency(ECurrency::Diamond, -100);
        save.ArtifactData().AddArtifact(level % 12 + 1);
        save.TimeData().FreeEnergyCountDecrease();
        save.CurrencyData().ChangeCurrency(ECurrency::Stamina, 10);
        save.UserData().SavePlayTime(level * 60);
        save.UserData().SaveDailyPlayTime(60);
        save.UserData().UpdateLastLoginDate("2026-01-01 00:00:00");
        ++level;
    }
    state.counters["rewrites"] = benchmark::Counter(rewrites, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RewritesPerLobbyVisit)->Iterations(50)->Unit(benchmark::kMillisecond);

// The changes of one bought stamina refill, as the stamina popup makes them:
// 30 stamina given, 50 diamonds spent, one of today's purchases counted.
void BoughtRefill(SaveData_User& save) {
    save.CurrencyData().ChangeCurrency(ECurrency::Stamina, 30);
    save.CurrencyData().ChangeCurrency(ECurrency::Diamond, -50);
    save.TimeData().BuyEnergyCountDecrease();
}

// The stamina clock's step that brings a point: the countdown starts over and
// the point is added.
void RecoveryStep(SaveData_User& save) {
    save.TimeData().CheckStaminaRecoveryTime(save.TimeData().StaminaRecoveryTime());
    save.CurrencyData().ChangeCurrency(ECurrency::Stamina, 1);
}

// Arg 0: every change rewrites the file (the game before the batch); arg 1:
// the action in one SaveBatch (the game now). Late-game save.
void RunAction(benchmark::State& state, void (*action)(SaveData_User&)) {
    Game game;
    LoadTables(LATE_STAGES);
    Quarn::Data::DataManager::Instance().Initialize();
    SaveData_User& save = Game::Save();
    MakeLateGame(save);
    bool batched = state.range(0) != 0;
    int& rewrites = game.CountRewrites();
    for (auto _ : state) {
        if (batched) {
            Quarn::Data::SaveBatch batch;
            action(save);
        } else {
            action(save);
        }
    }
    state.SetLabel(batched ? "one SaveBatch" : "each change writes");
    state.counters["rewrites"] = benchmark::Counter(rewrites, benchmark::Counter::kAvgIterations);
}

void BM_BoughtRefill(benchmark::State& state) {
    RunAction(state, BoughtRefill);
}
BENCHMARK(BM_BoughtRefill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StaminaRecoveryStep(benchmark::State& state) {
    RunAction(state, RecoveryStep);
}
BENCHMARK(BM_StaminaRecoveryStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The baseline of the two above: the late-game save's bytes replacing its file
// once, atomically and durably, without the kept previous generation.
void BM_PlainDurableWriteOfTheSameBytes(benchmark::State& state) {
    Game game;
    LoadTables(LATE_STAGES);
    Quarn::Data::DataManager::Instance().Initialize();
    SaveData_User& save = Game::Save();
    MakeLateGame(save);
    std::string text = save.SaveText();
    fs::path path = save.Store().NewestPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Files::WriteAtomic(path, text, true));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PlainDurableWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
