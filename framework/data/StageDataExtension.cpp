/*
 * Keeps the stage rows in a map from row ID to row, held in an optional whose empty state means
 * nothing has been cached, so lookups return null. CachingData fills the map and registers Reset,
 * which empties the optional again. LastStageLevel scans the table itself and so needs no cache.
 */
#include "framework/data/StageDataExtension.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/StaticReset.h"
#include "framework/data/GetData.h"

namespace Vexil::Mendro {
namespace {

using StageMap = std::unordered_map<int32_t, Vexil::Util::DataControl::RowPtr<StageData>>;

std::optional<StageMap>& StageLevelDict() {
    static std::optional<StageMap> stageLevelDict;
    return stageLevelDict;
}

}  // namespace

void StageDataExtension::CachingData() {
    if (!StageLevelDict()) {
        Engine::StaticReset::Register("Vexil::Mendro::StageDataExtension", [] { Reset(); });
        StageLevelDict().emplace();
    }
    for (const auto& row : Vexil::Util::DataControl::GetData<StageData>::FindAll()) {
        // A repeated call keeps the entries already there and adds only missing levels.
        StageLevelDict()->try_emplace(row->ID, row);
    }
}

Vexil::Util::DataControl::RowPtr<StageData> StageDataExtension::GetData(int32_t stageLevel) {
    if (!StageLevelDict())
        return nullptr;
    auto it = StageLevelDict()->find(stageLevel);
    return it == StageLevelDict()->end() ? nullptr : it->second;
}

int32_t StageDataExtension::LastStageLevel() {
    // Starting at 0 also means that negative IDs never show in the result.
    int32_t last = 0;
    for (const auto& row : Vexil::Util::DataControl::GetData<StageData>::FindAll())
        last = std::max(last, row->ID);
    return last;
}

void StageDataExtension::ReleaseData() {
    throw std::logic_error("The method or operation is not implemented.");
}

void StageDataExtension::Reset() {
    StageLevelDict().reset();
}

}  // namespace Vexil::Mendro
