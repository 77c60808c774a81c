/*
 * Holds the artifact records and both events in a single static registry that is built on first
 * use and emptied by the engine's static reset. Each record sits in a list, for order, and in a
 * map, for lookup by id, and both point at the same object, so a level-up shows in either.
 * RebuildLevel stands apart: it works from its arguments alone and touches no shared state.
 */
#include "game/lobby/PlayableArtifactHelper.h"

#include <unordered_map>

#include "engine/core/StaticReset.h"
#include "framework/data/rows/ArtifactValueData.h"

namespace Quarn::Lobby {
namespace {

// A reset empties the registrations too, so the flag lives in what it resets.
struct Registry {
    OnAddArtifactDataEventHandler onAdd;
    OnConsumeArtifactEventHandler onConsume;
    std::vector<ArtifactRecord> ordered;
    std::unordered_map<int, ArtifactRecord> byId;
    bool resetRegistered = false;
};

// The reset assigns over the same object, so a reference taken earlier still refers to the
// registry but finds it empty. The next call sees the cleared flag and registers the reset again.
Registry& State() {
    static Registry registry;
    if (!registry.resetRegistered) {
        registry.resetRegistered = true;
        Engine::StaticReset::Register("Quarn::Lobby::PlayableArtifactHelper",
                                      [] { registry = Registry{}; });
    }
    return registry;
}

}  // namespace

OnAddArtifactDataEventHandler& PlayableArtifactHelper::OnAddArtifactData() {
    return State().onAdd;
}

OnConsumeArtifactEventHandler& PlayableArtifactHelper::OnConsumeArtifact() {
    return State().onConsume;
}

float PlayableArtifactHelper::GetArtifactValue(Vexil::Mendro::EBuff buff) {
    for (const ArtifactRecord& record : State().ordered) {
        if (record->Buff == buff)
            return record->IsUsable ? record->Value : 0.0f;
    }
    return 0.0f;
}

ArtifactRecord PlayableArtifactHelper::TryAddArtifactData(int id, ArtifactRecord record) {
    Registry& registry = State();
    auto found = registry.byId.find(id);
    // Checked before the null test, so passing null for a known id still returns the record
    // already kept.
    if (found != registry.byId.end())
        return found->second;
    if (record == nullptr)
        return nullptr;
    registry.byId.emplace(id, record);
    registry.ordered.push_back(record);
    return record;
}

ArtifactRecord PlayableArtifactHelper::GetArtifactData(int id) {
    const auto& byId = State().byId;
    auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

const std::vector<ArtifactRecord>& PlayableArtifactHelper::Artifacts() {
    return State().ordered;
}

void PlayableArtifactHelper::AddArtifact(int id) {
    State().onAdd.Invoke(id);
}

void PlayableArtifactHelper::ConsumeArtifact(int id, int count) {
    State().onConsume.Invoke(id, count);
}

// Changes the record alone and ignores an unknown id. The consume event is not raised here;
// ConsumeArtifact does that.
void PlayableArtifactHelper::ArtifactUpgrade(int id, int nextNeedCount, float nextValue) {
    if (ArtifactRecord record = GetArtifactData(id))
        record->LevelUp(nextNeedCount, nextValue);
}

// With needs 2, 4, 0 and 7 copies drawn, 6 spent: the first row takes 2, the second takes 4, and
// the third is the last, giving level 3 with 1 copy in hand. With no rows the level stays 1, and
// need and value stay 0.
ArtifactLevel PlayableArtifactHelper::RebuildLevel(
    int savedCount, int savedConsumedCount,
    std::span<const Vexil::Mendro::ArtifactValueData> rows) {
    ArtifactLevel result;
    result.Count = savedCount;
    int consumed = savedConsumedCount;
    for (size_t i = 0; i < rows.size(); ++i) {
        result.NeedCount = rows[i].levelUp_need;
        result.Value = rows[i].value;
        // Nothing leaves the last level, and a need of 0 or less spends
        // nothing, so neither walks past the rows.
        if (i + 1 == rows.size() || rows[i].levelUp_need <= 0 || consumed < rows[i].levelUp_need)
            break;
        consumed -= rows[i].levelUp_need;
        result.Count -= rows[i].levelUp_need;
        ++result.Level;
    }
    // A level above 1 proves ownership even with no copies left: 2 drawn and 2 spent on a first
    // need of 2 gives level 2, count 0, usable.
    result.IsUsable = result.Level > 1 || result.Count > 0;
    return result;
}

}  // namespace Quarn::Lobby
