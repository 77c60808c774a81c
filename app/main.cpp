// zembrant: starts the engine with the game's content and runs it.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/BootScene.h"
#include "app/CommandLine.h"
#include "app/ContentFolders.h"
#include "app/ScriptRunner.h"
#include "app/StageLaunch.h"
#include "app/UnitArena.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupHooks.h"
#include "engine/platform/Files.h"
#include "engine/platform/ProgramFolder.h"

namespace {

// Turns a command line into one run of the engine and an exit status. main first settles what it
// can without the engine: options, script and content folders. Then it initializes the runtime,
// runs the start-up hooks, loads the boot scene and steps frames, from the script first if there
// is one and then in the engine's own loop. Status 2 means a refused option, script or stage; 1
// means content, start-up or the screenshot failed.
Engine::RuntimeConfig MakeConfig(const Zembrant::Options& o, Zembrant::ContentFolders content) {
    Engine::RuntimeConfig config;
    config.headless = o.headless;
    config.dataDir = o.dataDir;
    config.seed = o.seed;
    // An empty language leaves the config's default in place; main has already refused a name that
    // maps to Unknown.
    if (!o.language.empty())
        config.language = Engine::SystemLanguageFromLocale(o.language);
    config.contentRoots = std::move(content.contentRoots);
    config.resourceRoots = std::move(content.resourceRoots);
    // A headless run is a function of its seed and input: real time is counted
    // in frames there too.
    config.simulatedRealtime = o.headless;
    return config;
}

// Reads and checks the script before the engine starts, so a bad line
// costs no start-up.
bool LoadScript(const Zembrant::Options& o, std::vector<Zembrant::ScriptCommand>& commands) {
    auto text = Engine::Files::ReadText(o.script);
    if (!text) {
        std::fprintf(stderr, "zembrant: cannot read the script %s\n", o.script.c_str());
        return false;
    }
    Zembrant::ScriptParseResult parsed = Zembrant::ParseScript(*text, o.script, !o.headless);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "zembrant: %s\n", parsed.error.c_str());
        return false;
    }
    // Reached only after a parse without errors, so a failed load leaves the caller's list as it
    // was.
    commands = std::move(parsed.commands);
    return true;
}

// Scripted frames run back to back: the game advances by whole frames
// anyway, and an end-to-end run should not wait on the wall clock.
int RunScript(Zembrant::ScriptRunner& runner, int64_t maxFrames, int64_t& frames) {
    using State = Zembrant::ScriptRunner::State;
    // A maxFrames of 0 means no limit. frames counts only frames that were stepped, and goes back
    // by reference so main can take it off the limit.
    while (!Engine::Application::QuitRequested() && (maxFrames == 0 || frames < maxFrames)) {
        State state = runner.BeforeFrame();
        if (state == State::Failed) {
            std::fprintf(stderr, "zembrant: %s\n", runner.Error().c_str());
            return 2;
        }
        if (state == State::Quit)
            return 0;
        if (state == State::Finished)
            break;
        Engine::Runtime::Step(true);
        ++frames;
    }
    // Also reached when the frame limit or a quit request ends the loop. -1 is distinct from the 0
    // and 2 that end the run.
    return -1;  // the script is over; the game goes on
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

    std::vector<Zembrant::ScriptCommand> script;
    if (!o.script.empty() && !LoadScript(o, script))
        return 2;

    std::string error;
    std::optional<Zembrant::ContentFolders> content =
        Zembrant::FindContentFolders(Engine::ProgramFolder(), ZEMBRANT_DATA_FROM_PROGRAM, error);
    if (!content) {
        std::fprintf(stderr, "zembrant: %s\n", error.c_str());
        return 1;
    }
    if (!Engine::Runtime::Initialize(MakeConfig(o, std::move(*content)), error)) {
        std::fprintf(stderr, "zembrant: %s\n", error.c_str());
        return 1;
    }
    Engine::StartupHooks::RunBeforeFirstScene();
    // StartScene runs only once the boot scene has loaded, since || stops at the first failure.
    // The engine is up by now, so this exit shuts it down, unlike those above.
    if (!Zembrant::LoadBootScene(error) ||
        (!o.scene.empty() && !Zembrant::StartScene(o.scene, error))) {
        std::fprintf(stderr, "zembrant: %s\n", error.c_str());
        Engine::Runtime::Shutdown();
        return 1;
    }
    Zembrant::StageLaunch* launch = o.stage > 0 ? Zembrant::StageLaunch::Create(o.stage) : nullptr;
    int status = 0;
    int64_t frames = 0;
    if (!o.script.empty()) {
        Zembrant::ScriptRunner runner(std::move(script), o.script);
        status = RunScript(runner, o.frames, frames);
    }
    // A script that quit (0) or failed (2) skips the engine's loop and keeps its status; -1
    // becomes 0 here.
    if (status < 0 || o.script.empty()) {
        status = 0;
        // With a limit of 100 and 30 frames scripted, Run gets 70. With all 100 used it is not
        // called, because 0 would read as no limit.
        if (o.frames == 0 || frames < o.frames)
            Engine::Runtime::Run(o.frames == 0 ? 0 : o.frames - frames);
    }
    if (launch != nullptr && launch->GetState() == Zembrant::StageLaunch::State::Refused) {
        std::fprintf(stderr, "zembrant: %s\n", launch->Error().c_str());
        status = 2;
    }
    // Has to come before Shutdown, as it asks the running back end for the picture. A failure
    // replaces whatever status was set.
    if (!o.screenshot.empty()) {
        if (!Engine::Runtime::GetBackend().SaveScreenshot(o.screenshot, error)) {
            std::fprintf(stderr, "zembrant: screenshot failed: %s\n", error.c_str());
            status = 1;
        }
    }
    Engine::Runtime::Shutdown();
    return status;
}
