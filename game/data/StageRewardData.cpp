/*
 * Keeps the cleared and rewarded flags of each stage in a map keyed by level. Changes go through
 * ClearStage and GetReward, which raise _onSave only when the stage was found; an unknown level is
 * logged and changes nothing. Loading takes the saved entries first and then fills up from the
 * stage table.
 */
#include "game/data/StageRewardData.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/StageData.h"
#include "game/data/SaveJson.h"

namespace Quarn::Data {
namespace {

void LogMissingStage(int level) {
    Engine::Log::Error("스테이지 데이터가 존재하지 않습니다: " + std::to_string(level));
}

}  // namespace

// Marks the stage before the given level: ClearStage(5) sets the flag of stage 4.
void StageRewardData::ClearStage(int level) {
    // The level before the first would not fit an int; no stage has it anyway.
    StageData* stage = level == INT32_MIN ? nullptr : _stageDatas.Find(level - 1);
    if (!stage) {
        LogMissingStage(level);
        return;
    }
    stage->StageClear();
    _onSave();
}

// Sets the flag only; whether the stage was cleared or its reward already taken is not checked
// here, so a caller that cares asks IsStageRewarded first.
void StageRewardData::GetReward(int level) {
    Engine::Log::Info("get Reward:");
    StageData* stage = _stageDatas.Find(level);
    if (!stage) {
        LogMissingStage(level);
        return;
    }
    stage->StageGetReward();
    _onSave();
}

bool StageRewardData::IsStageRewarded(int level) const {
    const StageData* stage = _stageDatas.Find(level);
    return stage && stage->StageCleared && !stage->StageRewarded;
}

std::optional<int> StageRewardData::GetLastClearedStageLevel() const {
    // Stops at the first match in the map's own order; levels are not compared with each other.
    for (const auto& [level, stage] : _stageDatas) {
        if (stage.StageCleared && !stage.StageRewarded)
            return level;
    }
    return std::nullopt;
}

void StageRewardData::Save(Engine::Json& object) {
    Engine::Json list = Engine::Json::array();
    for (const auto& [level, stage] : _stageDatas) {
        list.push_back({{KEY_STAGE_LEVEL, level},
                        {KEY_STAGE_CLEARED, stage.StageCleared},
                        {KEY_STAGE_REWARDED, stage.StageRewarded}});
    }
    object[KEY_STAGE_DATA] = std::move(list);
}

void StageRewardData::Load(const Engine::Json& object) {
    _stageDatas.Clear();
    for (const auto& element : SaveJson::ReadArray(object, KEY_STAGE_DATA)) {
        // An entry without a usable level is filed under 0, and unreadable flags count as false.
        _stageDatas.TryAdd(SaveJson::ReadInt(element, KEY_STAGE_LEVEL, 0),
                           StageData(SaveJson::ReadBool(element, KEY_STAGE_CLEARED, false),
                                     SaveJson::ReadBool(element, KEY_STAGE_REWARDED, false)));
    }
    // Has to follow the saved entries. With stages 1 and 2 in the file and 1 to 3 in the table,
    // only 3 is added, uncleared.
    AddMissingStages();
}

void StageRewardData::DefaultData() {
    AddMissingStages();
}

void StageRewardData::AddMissingStages() {
    using Rows = Vexil::Util::DataControl::GetData<Vexil::Mendro::StageData>;
    for (const auto& row : Rows::FindAll())
        _stageDatas.TryAdd(row->ID, StageData(false, false));
}

}  // namespace Quarn::Data
