#pragma once
// The first scene: the template "BootScene", whose GameInitializer starts the
// game once its object wakes.
#include <string>

namespace Zembrant {

inline constexpr const char* BOOT_SCENE_KEY = "BootScene";

// Replaces the running scene with the boot scene; false with the reason when
// its template cannot be loaded.
bool LoadBootScene(std::string& error);

}  // namespace Zembrant
