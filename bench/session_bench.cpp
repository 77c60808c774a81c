// A player's session from a first start on an empty data folder: the new
// player is sent into stage 1 and wins it by buying units steadily, claims
// the result and spends ten seconds in the lobby. Measured: the peak
// resident set of the whole session (from the engine's start, with the
// bench program's own libraries already in), and how often the save file is
// rewritten per stage and per lobby visit. save_bench gives the price of one
// rewrite beside a plain write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "bench/BenchSession.h"
#include "engine/platform/Files.h"

namespace {

namespace fs = std::filesystem;
using namespace ZembrantBench;

constexpr const char* RESULT = "InGameMainCanvas/Full/Result/Parent";
constexpr const char* CLAIM = "InGameMainCanvas/Full/Result/Parent/Buttons/Claim";

void BM_Session(benchmark::State& state) {
    Drawing drawing = static_cast<Drawing>(state.range(0));
    double peak = 0.0;
    double atStart = 0.0;
    double stageRewrites = 0.0;
    double lobbyRewrites = 0.0;
    bool played = true;
    const char* failed = "";
    for (auto _ : state) {
        fs::path folder = BenchDataDir("session-bench");
        ResetPeakResident();
        atStart = PeakResidentBytes();
        if (!StartGame(folder, drawing)) {
            state.SkipWithError("the game did not start");
            return;
        }
        int rewrites = 0;
        Engine::Files::SetFailureHookForTests([&](std::string_view stage, const fs::path& target) {
            if (stage == "open" && target.filename() == "userData.json")
                ++rewrites;
            return false;
        });
        // Stage 1, won, its result claimed.
        int before = rewrites;
        played = played && StepUntilShown(BUY_MELEE, 1200) &&
                 Play(Buys(700, 20) + "wait-object " + RESULT + " 18000\nwait 200\ntap-object " +
                          CLAIM + "\nwait-object " + LOBBY_STAGE_PAGE + " 1200\n",
                      40000);
        int firstStage = rewrites - before;
        if (!played && *failed == 0)
            failed = "stage 1";
        // Ten seconds in the lobby.
        before = rewrites;
        played = played && Play("wait 600\n", 1000);
        lobbyRewrites = rewrites - before;
        if (!played && *failed == 0)
            failed = "the lobby";
        stageRewrites = firstStage;
        peak = PeakResidentBytes();
        StopGame();
        std::error_code error;
        fs::remove_all(folder, error);
    }
    if (!played) {
        std::string error = std::string("the session's script did not get through ") + failed;
        state.SkipWithError(error.c_str());
    }
    state.SetLabel(drawing == Drawing::Headless ? "headless" : "offscreen window");
    state.counters["peak_MB"] = peak / (1024.0 * 1024.0);
    state.counters["at_start_MB"] = atStart / (1024.0 * 1024.0);
    state.counters["rewrites_per_stage"] = stageRewrites;
    state.counters["rewrites_per_lobby_visit"] = lobbyRewrites;
}
// Headless, and in an offscreen window through the renderer SDL picks first,
// whose driver (Mesa's, on a machine without a GPU) and decoded sounds take
// their share of the resident set. Drawn through Mesa's software rasteriser
// the windowed session takes a few minutes.
BENCHMARK(BM_Session)
    ->Arg(static_cast<int>(Drawing::Headless))
    ->Arg(static_cast<int>(Drawing::DefaultRenderer))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
