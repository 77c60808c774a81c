#pragma once
// Static state (singletons, static events, static tables) registers a reset
// here when it is first used, so every test can start from a fresh game.
// Register lazily at first use, never from a static initialiser: objects of a
// static library that nothing references are not linked in.
#include <functional>
#include <string>

namespace Engine::StaticReset {

// Registering the same key twice keeps the first registration.
void Register(const std::string& key, std::function<void()> reset);
// Runs every reset, most recent first, and forgets them.
void ResetAll();

}  // namespace Engine::StaticReset
