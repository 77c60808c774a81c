/*
 * Forwards typed reads, writes and deletes to the engine's preference store, building the stored
 * key with Key first. A new member must do the same, so that it addresses the same entry as the
 * others whatever the prefix holds.
 */
#include "presentation/util/PlayerPrefsHelper.h"

#include "engine/platform/PlayerPrefs.h"

using Engine::PlayerPrefs;

void PlayerPrefsHelper::SetString(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(Key(key), value);
}

std::string PlayerPrefsHelper::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(Key(key), defaultValue);
}

void PlayerPrefsHelper::SetInt(const std::string& key, int value) {
    PlayerPrefs::SetInt(Key(key), value);
}

int PlayerPrefsHelper::GetInt(const std::string& key, int defaultValue) {
    return PlayerPrefs::GetInt(Key(key), defaultValue);
}

void PlayerPrefsHelper::SetFloat(const std::string& key, float value) {
    PlayerPrefs::SetFloat(Key(key), value);
}

float PlayerPrefsHelper::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(Key(key), defaultValue);
}

void PlayerPrefsHelper::SetBool(const std::string& key, bool value) {
    // Shares the integer entries, so GetInt on the same key reads 1 or 0.
    PlayerPrefs::SetInt(Key(key), value ? 1 : 0);
}

bool PlayerPrefsHelper::GetBool(const std::string& key) {
    // The fallback of 0 makes a key that was not stored read as false.
    return PlayerPrefs::GetInt(Key(key), 0) != 0;
}

void PlayerPrefsHelper::DeleteKey(const std::string& key) {
    PlayerPrefs::DeleteKey(Key(key));
}
