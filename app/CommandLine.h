#pragma once
// The command line of `zembrant`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zembrant {

struct Options {
    bool headless = false;
    bool help = false;
    int64_t frames = 0;  // 0: until the window closes
    std::string screenshot;
    std::string dataDir;
    std::optional<uint64_t> seed;
    std::string language;
    std::string script;
    std::string scene;  // a scene shown once start-up has finished
    int stage = 0;      // 0: start in the lobby
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is sound
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace Zembrant
