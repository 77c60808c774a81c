// What logging a growth-log record costs the main loop: the record made and
// serialised, queued and written to the journal before LogEvent returns,
// beside a plain append of the same bytes in the same run. Ten thousand
// records go in each round, past the queue's cap of a thousand, so the
// drops and the journal's rewrites are in the price too. The flush to disk,
// which the client makes once a second and at pause, is measured apart.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Files.h"
#include "framework/core/VexilBuildSetting.h"
#include "services/growthlog/GrowthLogClient.h"
#include "services/growthlog/GrowthLogJournal.h"
#include "services/growthlog/VexilAnalyticsConfig.h"

namespace {

namespace fs = std::filesystem;
using VexilFramework::Analytics::GrowthEventParmsBuilder;
using VexilFramework::Analytics::GrowthLogClient;
using VexilFramework::Analytics::GrowthLogJournal;

constexpr int RECORDS = 10000;

// A headless engine over a data folder of its own, logging as a service
// build does (no record bodies in the log).
class Game {
public:
    Game() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::RuntimeConfig config;
        config.headless = true;
        config.dataDir =
            fs::temp_directory_path() / ("zembrant-growthlog-bench-" + std::to_string(::getpid()));
        config.seed = 1;
        config.resourceRoots = {fs::path(ZEMBRANT_SOURCE_DIR) / "content" / "resources"};
        std::string error;
        Engine::Runtime::Initialize(config, error);
        using VexilFramework::Core::VexilBuildSetting;
        VexilBuildSetting::Instance()->SetDeploy(VexilBuildSetting::EDeploy::SERVICE);
        auto* analytics = VexilFramework::Analytics::VexilAnalyticsConfig::Instance();
        analytics->SetServerDomains("logs.bench.test", "logs.bench.test");
        analytics->SetJwtToken("bench-token");
    }
    ~Game() {
        fs::path folder = Engine::Application::PersistentDataPath();
        Engine::Runtime::Shutdown();
        Engine::StaticReset::ResetAll();
        std::error_code error;
        fs::remove_all(folder, error);
    }
    static fs::path JournalPath() {
        return Engine::Application::PersistentDataPath() / GrowthLogJournal::FILE_NAME;
    }
};

// One retention record, as the timer's end makes it.
void LogPlaytime(GrowthLogClient& client, int total) {
    auto builder = GrowthEventParmsBuilder::Create();
    builder->Add("totalPlayTime", total);
    client.LogEvent("playtime", nullptr, builder);
}

void BM_LogTenThousandRecords(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(Game::JournalPath());
        auto client = std::make_unique<GrowthLogClient>();
        state.ResumeTiming();
        for (int i = 0; i < RECORDS; ++i)
            LogPlaytime(*client, i * 30);
        state.PauseTiming();
        client.reset();  // its flush is measured below, not here
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * RECORDS);
}
BENCHMARK(BM_LogTenThousandRecords)->Unit(benchmark::kMillisecond);

// The journal lines of the same ten thousand records, appended one write each
// to a file that is not flushed.
void BM_AppendTheSameBytes(benchmark::State& state) {
    Game game;
    GrowthLogClient client;
    for (int i = 0; i < RECORDS; ++i)
        LogPlaytime(client, i * 30);
    std::vector<std::string> lines;
    std::string sample = client.Journal()->Oldest()->body;
    for (int i = 0; i < RECORDS; ++i)
        lines.push_back(
            GrowthLogJournal::RecordLine("0123456789abcdef-" + std::to_string(i), sample));
    fs::path path = Engine::Application::PersistentDataPath() / "plain.append";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(path);
        Engine::Files::AppendFile file;
        file.Open(path);
        state.ResumeTiming();
        for (const std::string& line : lines)
            file.Append(line);
    }
    state.SetItemsProcessed(state.iterations() * RECORDS);
}
BENCHMARK(BM_AppendTheSameBytes)->Unit(benchmark::kMillisecond);

// The flush that follows such a burst: what has been appended since the
// last one goes to the disk.
void BM_FlushAfterTenThousandRecords(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(Game::JournalPath());
        GrowthLogClient client;
        for (int i = 0; i < RECORDS; ++i)
            LogPlaytime(client, i * 30);
        state.ResumeTiming();
        client.Journal()->Flush();
    }
}
BENCHMARK(BM_FlushAfterTenThousandRecords)->Unit(benchmark::kMillisecond);

}  // namespace
