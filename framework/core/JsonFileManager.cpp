/*
 * Does the file access behind the JSON load and save templates, with names resolved in the
 * persistent data folder. Failures are thrown as runtime_error with the path in the message.
 */
#include "framework/core/JsonFileManager.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/platform/Files.h"

namespace VexilFramework::Core {

std::filesystem::path JsonFileManager::FilePath(const std::string& fileName) {
    return Engine::Application::PersistentDataPath() / fileName;
}

void JsonFileManager::WriteText(const std::string& fileName, const std::string& text) {
    std::filesystem::path path = FilePath(fileName);
    if (!Engine::Files::WriteAtomic(path, text))
        throw std::runtime_error("Could not write the file " + path.string());
}

// A missing file is an ordinary result and gives nullopt; a file that exists but cannot be read
// throws, so that callers do not mistake it for a first run.
std::optional<std::string> JsonFileManager::ReadText(const std::string& fileName) {
    std::filesystem::path path = FilePath(fileName);
    if (!Engine::Files::Exists(path))
        return std::nullopt;
    std::optional<std::string> text = Engine::Files::ReadText(path);
    if (!text)
        throw std::runtime_error("Could not read the file " + path.string());
    static constexpr std::string_view BOM = "\xEF\xBB\xBF";
    // A text shorter than the mark, even an empty one, compares unequal and stays as it is.
    if (text->compare(0, BOM.size(), BOM) == 0)
        text->erase(0, BOM.size());
    return text;
}

}  // namespace VexilFramework::Core
