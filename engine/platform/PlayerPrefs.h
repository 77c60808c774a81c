#pragma once
// The preference store: typed values by key, kept in one JSON file under the
// data folder, rewritten atomically on Save (and on every Set, as phones do).
#include <filesystem>
#include <string>

namespace Engine {

class PlayerPrefs {
public:
    // Where the store lives; called by the application at start and by tests.
    // Loads the file there (a damaged file is moved aside and reported).
    // Until Open the store lives in memory only; Open replaces those values.
    static void Open(const std::filesystem::path& file);
    static void Close();

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

}  // namespace Engine
