// zembrant: starts the engine with the game's content and runs it.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

Engine::RuntimeConfig MakeConfig(const Zembrant::Options& o) {
    Engine::RuntimeConfig config;
    config.headless = o.headless;
    config.dataDir = o.dataDir;
    config.seed = o.seed;
    if (!o.language.empty())
        config.language = Engine::SystemLanguageFromLocale(o.language);
    // The build's generated content comes first, then the checked-in sources.
    config.contentRoots = {std::filesystem::path(ZEMBRANT_BINARY_DIR) / "content",
                           std::filesystem::path(ZEMBRANT_SOURCE_DIR) / "content"};
    config.resourceRoots = {std::filesystem::path(ZEMBRANT_BINARY_DIR) / "content" / "resources",
                            std::filesystem::path(ZEMBRANT_SOURCE_DIR) / "content" / "resources"};
    config.simulatedRealtime = false;
    return config;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Zembrant::ParseResult parsed = Zembrant::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "zembrant: %s\n\n%s", parsed.error.c_str(), Zembrant::Usage().c_str());
        return 2;
    }
    const Zembrant::Options& o = parsed.options;
    if (o.help) {
        std::printf("%s", Zembrant::Usage().c_str());
        return 0;
    }
    if (o.headless && !o.screenshot.empty()) {
        std::fprintf(stderr, "zembrant: --screenshot needs the window back end; drop --headless\n");
        return 2;
    }
    if (!o.language.empty() &&
        Engine::SystemLanguageFromLocale(o.language) == Engine::SystemLanguage::Unknown) {
        std::fprintf(stderr, "zembrant: unknown language '%s'\n\n%s", o.language.c_str(),
                     Zembrant::Usage().c_str());
        return 2;
    }

    std::string error;
    if (!Engine::Runtime::Initialize(MakeConfig(o), error)) {
        std::fprintf(stderr, "zembrant: %s\n", error.c_str());
        return 1;
    }
    Engine::Runtime::Run(o.frames);
    int status = 0;
    if (!o.screenshot.empty()) {
        if (!Engine::Runtime::GetBackend().SaveScreenshot(o.screenshot, error)) {
            std::fprintf(stderr, "zembrant: screenshot failed: %s\n", error.c_str());
            status = 1;
        }
    }
    Engine::Runtime::Shutdown();
    return status;
}
