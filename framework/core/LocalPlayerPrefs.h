#pragma once
// The framework's face of the engine's preference store; booleans are kept
// as the integers 1 and 0.
#include <string>

namespace VexilFramework::Util {

class LocalPlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    // True exactly when the stored integer is 1.
    static bool GetBoolean(const std::string& key, bool defaultValue = false);
    static void SetBoolean(const std::string& key, bool value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void SavePrefs();
    static void DoForceCleanup();
};

}  // namespace VexilFramework::Util
