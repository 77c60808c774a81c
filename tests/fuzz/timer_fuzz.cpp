// Arbitrary bytes as the timer file "timers.json", read by the timer manager
// at start. A file is either ignored with a warning or loaded; the timers
// loaded must save a file that loads back to the same text. Anything thrown,
// or any crash, is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Files.h"
#include "framework/core/VexilTimerLogicManager.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path& DataDir() {
    return ZembrantFuzz::ScratchFolder("timer");
}

// The timers as loaded from the file and brought up to the current frame.
std::string LoadAndSave(VexilTimerLogicManager& manager) {
    manager.Init();
    manager.Update();
    manager.SaveAll();
    return Engine::Files::ReadText(DataDir() / "timers.json").value_or("");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static VexilTimerLogicManager* manager = [] {
        Engine::Log::SetConsoleEnabled(false);
        Engine::RuntimeConfig config;
        config.headless = true;
        config.dataDir = DataDir();
        std::string error;
        if (!Engine::Runtime::Initialize(config, error))
            std::abort();
        return VexilTimerLogicManager::Instance();
    }();
    std::ofstream(DataDir() / "timers.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::string first = LoadAndSave(*manager);
    if (LoadAndSave(*manager) != first)
        std::abort();
    return 0;
}
