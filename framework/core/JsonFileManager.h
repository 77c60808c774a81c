#pragma once
// One object per file, as indented JSON text in the persistent data folder.
// The object's type maps itself to JSON (nlohmann's to_json / from_json).
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/Json.h"

namespace VexilFramework::Core {

class JsonFileManager {
public:
    // Replaces the file whole; a crash while writing leaves the old file.
    // Throws when the file cannot be written.
    template <class T>
    static void SaveJsonFile(const std::string& fileName, const T& obj) {
        Engine::Json json = obj;
        WriteText(fileName, json.dump(2));
    }

    // Leaves obj untouched when the file is missing, holds null, or cannot be
    // read as a T (the reader's error is thrown). A list keeps its identity:
    // it is cleared and refilled.
    template <class T>
    static void LoadJsonFile(const std::string& fileName, T& obj) {
        std::optional<std::string> text = ReadText(fileName);
        if (!text)
            return;
        Engine::Json json = Engine::Json::parse(*text);
        if (json.is_null())
            return;
        T result = json.get<T>();
        if constexpr (IsList<T>::value) {
            obj.clear();
            for (auto& item : result)
                obj.push_back(std::move(item));
        } else {
            obj = std::move(result);
        }
    }

    static std::filesystem::path FilePath(const std::string& fileName);

private:
    template <class T>
    struct IsList : std::false_type {};
    template <class E, class A>
    struct IsList<std::vector<E, A>> : std::true_type {};

    static void WriteText(const std::string& fileName, const std::string& text);
    // The file's text without a byte-order mark; nullopt when there is no file.
    static std::optional<std::string> ReadText(const std::string& fileName);
};

}  // namespace VexilFramework::Core
