#pragma once
// A fuzz target's own folder for the files it reads, removed when the run
// ends. Every run writes durably, so it lies in memory where the machine has
// a folder there.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ZembrantFuzz {

inline const std::filesystem::path& ScratchFolder(const char* name) {
    static const std::filesystem::path folder = [name] {
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::path base = fs::is_directory("/dev/shm", ignored) ? fs::path("/dev/shm")
                                                              : fs::temp_directory_path();
        return base / ("zembrant-" + std::string(name) + "-fuzz-" + std::to_string(getpid()));
    }();
    static const bool removedAtExit = [] {
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return true;
    }();
    (void)removedAtExit;
    return folder;
}

}  // namespace ZembrantFuzz
