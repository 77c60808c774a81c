#pragma once
// The main loop. Each frame runs, in order: platform and input events;
// physics and trigger callbacks; Update; task and routine continuations;
// animators and particles; LateUpdate; drawing; deferred destruction.
// The game advances by a fixed frame length (1 / target frame rate) in every
// back end, so a run is a function of its seed and its input.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Application.h"

namespace Engine {

struct RuntimeConfig {
    bool headless = true;
    std::filesystem::path dataDir;  // empty: SDL's preferences folder
    std::optional<uint64_t> seed;
    std::optional<SystemLanguage> language;  // empty: the device's
    std::vector<std::filesystem::path> contentRoots;
    std::vector<std::filesystem::path> resourceRoots;
    BackendConfig backend;
    std::string version = "0.1.0";
    // Null back end: the real clock advances one frame length per frame, so
    // real-time waits are exact in tests.
    bool simulatedRealtime = true;
};

enum class FramePhase { Input, Physics, Animation, Draw, EndOfFrame };

class Runtime {
public:
    static bool Initialize(const RuntimeConfig& config, std::string& error);
    static bool IsInitialized();
    static void Step(bool draw = true);
    // Runs paced frames until a quit is requested or maxFrames have run (0: no limit).
    static int64_t Run(int64_t maxFrames = 0);
    // Delivers the quit event, destroys every object, ends waiting tasks.
    static void Shutdown();

    static Backend& GetBackend();
    static const RuntimeConfig& Config();

    // Engine subsystems (physics, animators, drawing...) hook into phases.
    static uint64_t AddPhaseHook(FramePhase phase, std::function<void()> hook);
    static void RemovePhaseHook(uint64_t id);

    // Application events as the platform reports them; tests call these too.
    static void DeliverPause(bool paused);
    static void DeliverFocus(bool focused);
    static void DeliverQuit();
};

// Where the SDL back end keeps preferences for this game; empty when unknown.
std::filesystem::path DefaultDataPath();
// The device's preferred language from the system.
SystemLanguage DetectSystemLanguage();

class Screen {
public:
    static int Width();
    static int Height();
};

}  // namespace Engine
