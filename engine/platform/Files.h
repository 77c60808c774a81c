#pragma once
// File access for everything the game stores. Writes that replace a file are
// atomic and durable: a crash leaves either the old file or the new one whole.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Files {

namespace fs = std::filesystem;

std::optional<std::string> ReadText(const fs::path& path);
std::optional<std::vector<uint8_t>> ReadBytes(const fs::path& path);
bool Exists(const fs::path& path);

// Temporary file beside the target, write, flush to disk, rename over the
// target, flush the directory. Returns false (the old file untouched) on failure.
bool WriteAtomic(const fs::path& path, std::string_view data, bool durable = true);
bool WriteAtomic(const fs::path& path, const std::vector<uint8_t>& data, bool durable = true);

// A file that only grows: each Append is one write of the whole text, so a
// process killed meanwhile leaves at most a torn end, never a torn middle.
// Appended text survives the process at once and a power cut after Sync.
class AppendFile {
public:
    AppendFile() = default;
    ~AppendFile() { Close(); }
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Creates the file when missing; false (and a warning) when it cannot.
    bool Open(const fs::path& path);
    bool IsOpen() const { return _fd >= 0; }
    bool Append(std::string_view data);
    // Flushes what was appended to the disk.
    bool Sync();
    void Close();

private:
    fs::path _path;
    int _fd = -1;
};

// Makes the entries of a folder (a rename into it, say) survive a power cut.
bool SyncDirectory(const fs::path& directory);

// Creates the folder and its parents; true when it exists afterwards.
bool EnsureDirectory(const fs::path& path);

// Tests set a hook that decides, per write stage, whether to fail there; the
// stages are "open", "write", "sync", "rename", and "append" and "append
// sync" for an AppendFile. Null clears it.
using FailureHook = std::function<bool(std::string_view stage, const fs::path& target)>;
void SetFailureHookForTests(FailureHook hook);

}  // namespace Engine::Files
