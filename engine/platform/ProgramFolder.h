#pragma once
// Where the running program lives, so it can find what was installed beside it.
#include <filesystem>

namespace Engine {

// The folder that holds the running program (SDL's base path, which ends
// with a separator); empty when the platform cannot tell.
std::filesystem::path ProgramFolder();

}  // namespace Engine
