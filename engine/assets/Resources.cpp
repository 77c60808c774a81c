/*
 * Finds built-in resource files by bare name across an ordered list of root folders. SetRoots must
 * run before a lookup can succeed, since the list starts empty. Find vets the name before it
 * touches the disk, and LoadText reads whatever Find returns.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace Engine::Resources {
namespace {

std::vector<std::filesystem::path>& RootList() {
    static std::vector<std::filesystem::path> roots;
    return roots;
}

// Dots are allowed within a segment, which is why IsValidName has to refuse "." and ".."
// separately.
bool IsSegmentChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

}  // namespace

void SetRoots(std::vector<std::filesystem::path> roots) {
    RootList() = std::move(roots);
}

const std::vector<std::filesystem::path>& Roots() {
    return RootList();
}

bool IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/')
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..")
            return false;
        for (char c : segment) {
            if (!IsSegmentChar(c))
                return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Find(std::string_view name,
                                          const std::vector<std::string>& extensions) {
    if (!IsValidName(name)) {
        Log::Error("Resources: refused resource name '" + std::string(name) + "'");
        return std::nullopt;
    }
    // Roots outrank extensions: with ".json" and ".txt" asked for, a ".txt" in the first root wins
    // over a ".json" in the second.
    for (const auto& root : RootList()) {
        for (const auto& ext : extensions) {
            // The extension is appended with its own dot and replaces nothing, so "a.b" with
            // ".json" looks for "a.b.json".
            std::filesystem::path candidate = root / (std::string(name) + ext);
            // The error code overload does not throw on a file system error; such a candidate
            // counts as absent.
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec))
                return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view name) {
    auto path = Find(name, {".json", ".txt"});
    if (!path)
        return std::nullopt;
    return Files::ReadText(*path);
}

}  // namespace Engine::Resources
