/*
 * Works out the data folder from the program's folder and checks it with two probes, one in the
 * checked-in half and one in the generated half. Only when both are there does it hand back the
 * search roots; otherwise the message names the first one missing and the folders it was looked
 * for in.
 */
#include "app/ContentFolders.h"

#include <system_error>

namespace Zembrant {

std::optional<ContentFolders> FindContentFolders(const std::filesystem::path& programFolder,
                                                 const std::filesystem::path& dataFromProgram,
                                                 std::string& error) {
    if (programFolder.empty()) {
        error = "cannot tell which folder the program is in, so its content cannot be found";
        return std::nullopt;
    }
    // Folds the ".." parts by text alone, without asking the disk: "/opt/z/bin" with
    // "../share/zembrant" gives "/opt/z/share/zembrant".
    std::filesystem::path data = (programFolder / dataFromProgram).lexically_normal();
    std::filesystem::path generated = data / "generated";
    std::filesystem::path source = data / "content";
    // The overloads that take an error code do not throw, so a folder that cannot be read counts
    // as missing and ends in the message below.
    std::error_code ignored;
    std::filesystem::path missing;
    if (!std::filesystem::is_regular_file(source / "catalogue.json", ignored))
        missing = source / "catalogue.json";
    else if (!std::filesystem::is_directory(generated / "tables", ignored))
        missing = generated / "tables";
    if (!missing.empty()) {
        error = "the game's content is not found: " + missing.string() + " is missing (looked in " +
                data.string() + ", beside the program in " + programFolder.string() +
                "); run the game from its build folder or where `cmake --install` put it";
        return std::nullopt;
    }
    ContentFolders folders;
    folders.contentRoots = {generated, source};
    folders.resourceRoots = {generated / "resources", source / "resources"};
    return folders;
}

}  // namespace Zembrant
