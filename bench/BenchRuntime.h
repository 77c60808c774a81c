#pragma once
// A headless engine for one benchmark, over the game's built-in resources
// (its physics layers among them) and a data folder of the bench's own.
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace ZembrantBench {

inline bool StartHeadless(const std::string& name) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::RuntimeConfig config;
    config.headless = true;
    config.dataDir = std::filesystem::temp_directory_path() / ("zembrant-" + name);
    config.resourceRoots = {std::filesystem::path(ZEMBRANT_SOURCE_DIR) / "content" / "resources"};
    std::string error;
    return Engine::Runtime::Initialize(config, error);
}

// The same over the game's content as the build leaves it, seeded.
inline bool StartWithGameContent(const std::string& name) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::RuntimeConfig config;
    config.headless = true;
    config.dataDir = std::filesystem::temp_directory_path() / ("zembrant-" + name);
    config.seed = 1;
    std::filesystem::path source = ZEMBRANT_SOURCE_DIR;
    std::filesystem::path binary = ZEMBRANT_BINARY_DIR;
    config.contentRoots = {binary / "content", source / "content"};
    config.resourceRoots = {binary / "content" / "resources", source / "content" / "resources"};
    std::string error;
    return Engine::Runtime::Initialize(config, error);
}

// Steps frames until the task is done (at most 600).
template <class Task>
void Finish(const Task& task) {
    for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame)
        Engine::Runtime::Step(false);
}

}  // namespace ZembrantBench
