// Loading the default tables from their encrypted assets: decrypt, gunzip,
// parse, fill the containers and build the caches, per table and for the
// whole start-up step, beside the raw decrypt and gunzip of the same bytes,
// so the ratio shows where the time goes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

}  // namespace
