/*
 * Keeps a list of named hooks and runs them in order on request, without removing them afterwards.
 */
#include "engine/core/StartupHooks.h"

#include <vector>

#include "engine/core/Log.h"

namespace Engine::StartupHooks {
namespace {

struct Hook {
    std::string name;
    std::function<void()> run;
};

std::vector<Hook>& Hooks() {
    // Created on first use, so registration works in whatever order static initialisers run, and
    // never deleted, so it outlasts static destruction.
    static std::vector<Hook>* hooks = new std::vector<Hook>();  // filled by static initialisers
    return *hooks;
}

}  // namespace

void RegisterBeforeFirstScene(const std::string& name, std::function<void()> hook) {
    for (const Hook& existing : Hooks()) {
        if (existing.name == name)
            return;
    }
    Hooks().push_back({name, std::move(hook)});
}

void RunBeforeFirstScene() {
    auto hooks = Hooks();
    for (const Hook& hook : hooks) {
        try {
            hook.run();
        } catch (const std::exception& e) {
            Log::Error("Start-up hook " + hook.name + " failed: " + e.what());
        }
    }
}

}  // namespace Engine::StartupHooks
