#pragma once
// Where the game's content lies, found from the program's own folder. An
// installed game keeps it in one data folder (share/zembrant/ beside bin/):
// "generated" holds what the build made (packed tables, drawn art, rendered
// sounds, fonts), "content" the checked-in sources read as they stand
// (catalogue, templates, settings, resources). The build tree has the same
// layout, its data folder linking to the build's and the source tree's
// content, so the program runs in place and installed alike.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Zembrant {

struct ContentFolders {
    // The generated folder first: its copy of a file wins over the checked-in one.
    std::vector<std::filesystem::path> contentRoots;
    std::vector<std::filesystem::path> resourceRoots;
};

// `dataFromProgram` is the data folder's path relative to the program's
// folder. Without the content there, `error` says where it was looked for.
std::optional<ContentFolders> FindContentFolders(const std::filesystem::path& programFolder,
                                                 const std::filesystem::path& dataFromProgram,
                                                 std::string& error);

}  // namespace Zembrant
