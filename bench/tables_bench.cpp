// Loading the default tables from their encrypted assets: decrypt, gunzip,
// parse, fill the containers and build the caches, per table and for the
// whole start-up step, beside the raw decrypt and gunzip of the same bytes,
// so the ratio shows where the time goes. And the whole start-up of a
// returning player, headless with the ads stand-in answering at once, from
// the engine's start to the lobby on the screen, beside the same raw cost.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchSession.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Gzip.h"
#include "framework/data/BytesController.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/DataLoader.h"
#include "framework/data/HeroDataExtension.h"
#include "framework/data/StageDataExtension.h"
#include "framework/data/TableReset.h"
#include "framework/data/UnitAbilityExtension.h"
#include "game/data/DataManager.h"
#include "game/data/SaveData_User.h"
#include "game/units/UnitDataExtension.h"

namespace {

namespace fs = std::filesystem;
using namespace Vexil::Util::DataControl;

const std::vector<TableAsset>& Assets() {
    static const std::vector<TableAsset> assets = [] {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Resources::SetRoots({fs::path(ZEMBRANT_SOURCE_DIR) / "content/resources"});
        std::vector<TableAsset> loaded;
        for (const RowClass& rowClass : DataLoader::Registry()) {
            fs::path path =
                fs::path(ZEMBRANT_BINARY_DIR) / "content/tables" / (rowClass.AssetName + ".bytes");
            loaded.push_back({rowClass.AssetName,
                              Engine::Files::ReadBytes(path).value_or(std::vector<uint8_t>{})});
        }
        return loaded;
    }();
    return assets;
}

const TableAsset& AssetNamed(const std::string& name) {
    for (const TableAsset& asset : Assets()) {
        if (asset.Name == name)
            return asset;
    }
    static const TableAsset missing;
    return missing;
}

void DecryptAndGunzip(benchmark::State& state, const TableAsset& asset) {
    for (auto _ : state) {
        auto text = Engine::Gzip::Decompress(BytesController::Decrypt(asset.Bytes));
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * asset.Bytes.size()));
}

void LoadTable(benchmark::State& state, const std::string& name) {
    const TableAsset& asset = AssetNamed(name);
    const RowClass* rowClass = DataLoader::FindRowClass(name);
    for (auto _ : state)
        rowClass->Load(asset.Bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * asset.Bytes.size()));
}

void BuildCaches() {
    Vexil::Mendro::StageDataExtension::CachingData();
    Vexil::Mendro::UnitDataExtension::CachingData();
    Vexil::Mendro::UnitAbilityExtension::CachingData();
    Vexil::Mendro::HeroDataExtension::CachingData();
    Vexil::Mendro::ConfigValues::LoadConfigData();
}

void BM_LoadAllTables(benchmark::State& state) {
    const auto& assets = Assets();
    for (auto _ : state) {
        state.PauseTiming();
        ResetAllTables();
        Vexil::Mendro::UnitDataExtension::Reset();  // the game's cache, beside the tables
        state.ResumeTiming();
        DataLoader::LoadData(assets);
        BuildCaches();
    }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);

void BM_DecryptAndGunzipAllTables(benchmark::State& state) {
    const auto& assets = Assets();
    for (auto _ : state) {
        for (const TableAsset& asset : assets) {
            auto text = Engine::Gzip::Decompress(BytesController::Decrypt(asset.Bytes));
            benchmark::DoNotOptimize(text.data());
        }
    }
}
BENCHMARK(BM_DecryptAndGunzipAllTables)->Unit(benchmark::kMicrosecond);

// A returning player: a first start in the folder, the first play's
// tutorial marked done and saved.
bool MakeReturningPlayer(const fs::path& folder) {
    using ZembrantBench::Drawing;
    bool started = ZembrantBench::StartGame(folder, Drawing::Headless) &&
                   ZembrantBench::StepUntilShown(ZembrantBench::BUY_MELEE, 1200);
    if (started) {
        auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
        save->TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstPlay, true);
        save->Save();
    }
    ZembrantBench::StopGame();
    return started;
}

void BM_StartUpToTheLobby(benchmark::State& state) {
    fs::path folder = ZembrantBench::BenchDataDir("startup-bench");
    if (!MakeReturningPlayer(folder)) {
        state.SkipWithError("the first start did not reach stage 1");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        bool reached = ZembrantBench::StartGame(folder, ZembrantBench::Drawing::Headless);
        for (frames = 0; reached && !ZembrantBench::IsShown(ZembrantBench::LOBBY_STAGE_PAGE);
             ++frames) {
            Engine::Runtime::Step();
            reached = frames < 1200;
        }
        state.PauseTiming();
        ZembrantBench::StopGame();
        state.ResumeTiming();
        if (!reached) {
            state.SkipWithError("start-up did not reach the lobby");
            break;
        }
    }
    state.counters["frames"] = frames;
    std::error_code error;
    fs::remove_all(folder, error);
}
[[maybe_unused]] const bool PER_TABLE = [] {
    for (const RowClass& rowClass : DataLoader::Registry()) {
        std::string name = rowClass.AssetName;
        benchmark::RegisterBenchmark(("BM_LoadTable/" + name).c_str(),
                                     [name](benchmark::State& state) { LoadTable(state, name); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            ("BM_DecryptAndGunzip/" + name).c_str(),
            [name](benchmark::State& state) { DecryptAndGunzip(state, AssetNamed(name)); })
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

// Last: it starts and stops the whole engine, which resets every table.
BENCHMARK(BM_StartUpToTheLobby)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
