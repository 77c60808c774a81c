#pragma once
// Code that must run once when the application starts, before the first
// scene loads. Hooks register statically (the libraries are linked whole) and
// the runtime runs them once it is initialised.
#include <functional>
#include <string>

namespace Engine::StartupHooks {

// Kept for the whole process; registering a name twice keeps the first.
void RegisterBeforeFirstScene(const std::string& name, std::function<void()> hook);
// Runs every hook in registration order; a failing hook is logged and the
// others still run.
void RunBeforeFirstScene();

}  // namespace Engine::StartupHooks

#define ZEMBRANT_BEFORE_FIRST_SCENE_INNER(a, b) a##b
#define ZEMBRANT_BEFORE_FIRST_SCENE_CONCAT(a, b) ZEMBRANT_BEFORE_FIRST_SCENE_INNER(a, b)
#define ZEMBRANT_BEFORE_FIRST_SCENE(Name, Function)                                                \
    static const bool ZEMBRANT_BEFORE_FIRST_SCENE_CONCAT(zembrantStartupHook_, __COUNTER__) = [] { \
        ::Engine::StartupHooks::RegisterBeforeFirstScene(Name, Function);                          \
        return true;                                                                               \
    }()
