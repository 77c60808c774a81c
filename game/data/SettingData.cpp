/*
 * Flips and reads two switches whose stored value is inverted: 0 means on, so a key that was never
 * written loads as on. The members hold a copy, so the getters need no lookup in the store.
 */
#include "game/data/SettingData.h"

#include "engine/platform/PlayerPrefs.h"

namespace Quarn::Data {

using Engine::PlayerPrefs;

void SettingData::Toggle(const char* key) {
    PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) == 0 ? 1 : 0);
    PlayerPrefs::Save();
}

void SettingData::ChangeBGMSetting() {
    Toggle(KEY_BGM);
    _isBGM = !_isBGM;
}

void SettingData::ChangeHapticSetting() {
    Toggle(KEY_HAPTIC);
    _isHaptic = !_isHaptic;
}

void SettingData::Save(Engine::Json&) {
    PlayerPrefs::Save();
}

void SettingData::Load(const Engine::Json&) {
    _isBGM = PlayerPrefs::GetInt(KEY_BGM, 0) == 0;
    _isHaptic = PlayerPrefs::GetInt(KEY_HAPTIC, 0) == 0;
}

void SettingData::DefaultData() {
    _isBGM = true;
    _isHaptic = true;
}

}  // namespace Quarn::Data
