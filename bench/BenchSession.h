#pragma once
// A player's session for a benchmark: the game started as `zembrant` starts
// it, over the build's content and a data folder of the bench's own, driven
// by script lines (app/ScriptRunner.h) as a player's presses would drive it.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/BootScene.h"
#include "app/ScriptRunner.h"
#include "engine/ads/LocalAdsService.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace ZembrantBench {

inline constexpr const char* LOBBY_STAGE_PAGE = "LobbyView/Pages/Stage";
inline constexpr const char* BUY_MELEE = "InGameMainCanvas/Bottom/UnitPanel/Melee/Create";

// How frames are drawn: not at all, through the renderer SDL picks first
// (as on a player's machine), or through SDL's software renderer.
enum class Drawing { Headless, DefaultRenderer, SoftwareRenderer };

inline std::filesystem::path BenchDataDir(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("zembrant-" + name + "-" + std::to_string(::getpid()));
}

// A configuration that draws as asked, offscreen, over the data folder.
inline Engine::RuntimeConfig DrawingConfig(const std::filesystem::path& dataDir, Drawing drawing) {
    Engine::Log::SetConsoleEnabled(false);
    if (drawing != Drawing::Headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (drawing == Drawing::SoftwareRenderer) {
            setenv("SDL_RENDER_DRIVER", "software", 1);
        } else {
            unsetenv("SDL_RENDER_DRIVER");
        }
    }
    Engine::RuntimeConfig config;
    config.headless = drawing == Drawing::Headless;
    config.dataDir = dataDir;
    config.seed = 1;
    config.language = Engine::SystemLanguage::English;
    return config;
}

// Starts the engine over the build's content and the boot scene; false when
// either fails.
inline bool StartGame(const std::filesystem::path& dataDir, Drawing drawing) {
    Engine::RuntimeConfig config = DrawingConfig(dataDir, drawing);
    config.simulatedRealtime = true;
    std::filesystem::path source = ZEMBRANT_SOURCE_DIR;
    std::filesystem::path binary = ZEMBRANT_BINARY_DIR;
    config.contentRoots = {binary / "content", source / "content"};
    config.resourceRoots = {binary / "content" / "resources", source / "content" / "resources"};
    std::string error;
    if (!Engine::Runtime::Initialize(config, error))
        return false;
    // The ads stand-in answers at once, so no start-up step waits on it.
    auto& ads = Engine::Ads::LocalAdsService::Instance()->Settings();
    ads.initializationSeconds = 0.0;
    ads.rewarded.loadSeconds = 0.0;
    ads.interstitial.loadSeconds = 0.0;
    ads.banner.loadSeconds = 0.0;
    return Zembrant::LoadBootScene(error);
}

inline void StopGame() {
    Engine::Runtime::Shutdown();
    Engine::StaticReset::ResetAll();
    Engine::Files::SetFailureHookForTests(nullptr);
}

inline bool IsShown(const char* path) {
    Engine::GameObject* object = Engine::World::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

// Steps frames until the object is shown; false after maxFrames.
inline bool StepUntilShown(const char* path, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (IsShown(path))
            return true;
        Engine::Runtime::Step();
    }
    return IsShown(path);
}

// Plays script lines a frame at a time; false when a line fails or the
// script outlives maxFrames.
inline bool Play(const std::string& script, int maxFrames) {
    auto parsed = Zembrant::ParseScript(script, "bench.txt", false);
    if (!parsed.error.empty())
        return false;
    Zembrant::ScriptRunner runner(std::move(parsed.commands), "bench.txt");
    for (int frame = 0; frame < maxFrames; ++frame) {
        auto state = runner.BeforeFrame();
        if (state == Zembrant::ScriptRunner::State::Failed)
            return false;
        if (state != Zembrant::ScriptRunner::State::Running)
            return true;
        Engine::Runtime::Step();
    }
    return false;
}

// A melee unit bought every `every` frames, `count` times.
inline std::string Buys(int count, int every) {
    std::string script;
    for (int i = 0; i < count; ++i)
        script += std::string("tap-object ") + BUY_MELEE + "\nwait " + std::to_string(every) + "\n";
    return script;
}

// The peak resident set so far, in bytes, from /proc (0 where unreadable).
inline double PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) * 1024.0;
    }
    return 0.0;
}

// Starts the peak over from the present resident set.
inline void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace ZembrantBench
