/*
 * Keeps the player's progress in memory and copies it to and from JSON under the KEY_ names. The
 * setters here change their value first and then fire _onSave, so a listener that saves at once
 * writes the new value. StageTry stands apart: its counters go to PlayerPrefs and are in neither
 * Save nor Load.
 */
#include "game/data/UserData.h"

#include <algorithm>

#include "engine/platform/PlayerPrefs.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/StageDataExtension.h"
#include "game/data/DateText.h"
#include "game/data/SaveJson.h"

namespace Quarn::Data {

using Vexil::Mendro::ConfigValues;

// Winning the last stage opens none after it: the furthest stage stays at
// the last row, so the lobby never offers a stage that does not exist.
void UserData::NextStageOpen(int level) {
    int last = Vexil::Mendro::StageDataExtension::LastStageLevel();
    // With 50 stages, level 51 is stored as 50. A last stage of 0 or less sets no limit, since min
    // would otherwise pull the stage down to it.
    _stageLevel = last > 0 ? std::min(level, last) : level;
    _onSave();
}

void UserData::UserRewardWatch() {
    ++_totalRewardWatchCount;
    _onSave();
}

int UserData::StageTry(int stageLevel) {
    // The bare stage number is the preference key. The first try of a stage returns 1.
    std::string key = std::to_string(stageLevel);
    int count = Engine::PlayerPrefs::GetInt(key, 0) + 1;
    Engine::PlayerPrefs::SetInt(key, count);
    return count;
}

void UserData::UpdateLastLoginDate(const std::string& lastLoginDate) {
    _lastLoginDate = lastLoginDate;
    _onSave();
}

void UserData::ResetDailyTime() {
    _dailyPlayTime = 0;
    _onSave();
}

void UserData::SavePlayTime(int totalPlayTime) {
    // Adding would count every earlier stretch again at each save.
    _totalPlayTime = totalPlayTime;
    _lastLoginDate = DateText::Now();
    _onSave();
}

void UserData::SaveDailyPlayTime(int dailyPlayTime) {
    // Takes only the time to be added, unlike SavePlayTime: 100 stored and 30 passed give 130.
    _dailyPlayTime += dailyPlayTime;
    _onSave();
}

void UserData::Save(Engine::Json& object) {
    object[KEY_STAGE_LEVEL] = _stageLevel;
    object[KEY_HERO_ID] = _heroID;
    object[KEY_WATCH_COUNT] = _totalRewardWatchCount;
    object[KEY_LAST_LOGIN_DATE] = _lastLoginDate;
    object[KEY_DAILY_PLAY_TIME] = _dailyPlayTime;
    object[KEY_TOTAL_PT] = _totalPlayTime;
}

void UserData::Load(const Engine::Json& object) {
    using namespace SaveJson;
    _stageLevel = ReadInt(object, KEY_STAGE_LEVEL, 0);
    // The key is tested apart from the read because the fallback is the configured hero, not 0.
    _heroID = Has(object, KEY_HERO_ID)
                  ? ReadInt(object, KEY_HERO_ID, 0)
                  : ConfigValues::GetIntValue(ConfigValues::KEY_DEFAULT_HERO_ID);
    _totalRewardWatchCount = ReadInt(object, KEY_WATCH_COUNT, 0);
    _lastLoginDate = Has(object, KEY_LAST_LOGIN_DATE) ? ReadText(object, KEY_LAST_LOGIN_DATE, "")
                                                      : DateText::Now();
    _dailyPlayTime = ReadInt(object, KEY_DAILY_PLAY_TIME, 0);
    _totalPlayTime = ReadInt(object, KEY_TOTAL_PT, 0);
}

void UserData::DefaultData() {
    _totalRewardWatchCount = 0;
    _stageLevel = 1;
    _dailyPlayTime = 0;
    _heroID = ConfigValues::GetIntValue(ConfigValues::KEY_DEFAULT_HERO_ID);
    _lastLoginDate = DateText::Now();
    _onSave();
}

}  // namespace Quarn::Data
