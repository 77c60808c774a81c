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

}  // namespace ZembrantBench
