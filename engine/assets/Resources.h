#pragma once
// The built-in resources folder: settings assets and a few files loaded by
// their bare name (a settings asset is named after its class). Several roots
// are searched in order, so the build's generated folder can sit before the
// checked-in one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Resources {

void SetRoots(std::vector<std::filesystem::path> roots);
const std::vector<std::filesystem::path>& Roots();

// A name is letters, digits, '_', '-' and '/'-separated such segments; never
// "..", never absolute. Anything else is refused (nullopt) with an error line.
bool IsValidName(std::string_view name);

// Finds "<root>/<name>.<ext>" for the first root and extension that exist.
std::optional<std::filesystem::path> Find(std::string_view name,
                                          const std::vector<std::string>& extensions);

// Text of "<name>.json" (then "<name>.txt"); nullopt when absent.
std::optional<std::string> LoadText(std::string_view name);

}  // namespace Engine::Resources
