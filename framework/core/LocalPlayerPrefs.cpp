/*
 * Forwards each call to the engine's PlayerPrefs under the same key, adding only a boolean form on
 * top of the integers. No state is kept here, so values set directly through PlayerPrefs are seen
 * as well.
 */
#include "framework/core/LocalPlayerPrefs.h"

#include "engine/platform/PlayerPrefs.h"

namespace VexilFramework::Util {

using Engine::PlayerPrefs;

int LocalPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}
void LocalPlayerPrefs::SetInt(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
}
float LocalPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}
void LocalPlayerPrefs::SetFloat(const std::string& key, float value) {
    PlayerPrefs::SetFloat(key, value);
}
std::string LocalPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}
void LocalPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
}
// The default goes through the same 1 or 0 form, so an absent key gives the default back. A stored
// 2 reads as false.
bool LocalPlayerPrefs::GetBoolean(const std::string& key, bool defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void LocalPlayerPrefs::SetBoolean(const std::string& key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}
bool LocalPlayerPrefs::HasKey(const std::string& key) {
    return PlayerPrefs::HasKey(key);
}
void LocalPlayerPrefs::DeleteKey(const std::string& key) {
    PlayerPrefs::DeleteKey(key);
}
void LocalPlayerPrefs::SavePrefs() {
    PlayerPrefs::Save();
}
// Removes every preference, not just those set through this class, and saves at once so that the
// removal does not wait for a later SavePrefs.
void LocalPlayerPrefs::DoForceCleanup() {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
}

}  // namespace VexilFramework::Util
