#pragma once
// A thin wrapper of the preference store. Keys carry a per-user prefix that
// is always empty, so each member is the store's own operation on the key.
#include <string>

class PlayerPrefsHelper {
public:
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    // Stored as 1 or 0; any other stored number reads as true.
    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key);
    static void DeleteKey(const std::string& key);

private:
    static std::string Key(const std::string& key) { return USER_KEY + key; }
    static inline const std::string USER_KEY;
};
