/*
 * Keeps one counted record per artifact id. Entry makes a missing record on demand, so the public
 * methods also work for ids never seen before. Adding and consuming raise the save event after the
 * change; reading, loading and resetting do not.
 */
#include "game/data/ArtifactData.h"

#include "game/data/SaveJson.h"

namespace Quarn::Data {

// The counts apply only to a new record; an existing one is returned as it is. A save that lists
// an id twice therefore keeps the first counts.
Artifact& ArtifactData::Entry(int id, int count, int consumedCount) {
    if (auto* entry = _artifacts.Find(id))
        return **entry;
    auto created = std::make_shared<Artifact>(id, count, consumedCount);
    _artifacts.TryAdd(id, created);
    return *created;
}

// An unknown id gets a stored record with zero counts, which the next Save writes out too.
std::shared_ptr<const Artifact> ArtifactData::GetArtifactData(int id) {
    Entry(id, 0, 0);
    return *_artifacts.Find(id);
}

void ArtifactData::AddArtifact(int id) {
    // A pull for an artifact the panel has not fetched yet still counts.
    Entry(id, 0, 0).AddCount();
    _onSave();
}

void ArtifactData::ConsumeArtifact(int id, int count) {
    if (auto* entry = _artifacts.Find(id)) {
        (*entry)->ConsumeCount(count);
    } else {
        // Consuming 3 of an unknown id leaves a record with 0 obtained and 3 consumed.
        Entry(id, 0, count);
    }
    _onSave();
}

void ArtifactData::Save(Engine::Json& object) {
    Engine::Json list = Engine::Json::array();
    for (const auto& [id, artifact] : _artifacts) {
        list.push_back({{KEY_ARTIFACT_ID, artifact->Id()},
                        {KEY_ARTIFACT_COUNTS, artifact->Count()},
                        {KEY_ARTIFACT_CONSUMED_COUNT, artifact->ConsumedCount()}});
    }
    object[KEY_ARTOFACTS] = std::move(list);
}

void ArtifactData::Load(const Engine::Json& object) {
    _artifacts.Clear();
    for (const auto& element : SaveJson::ReadArray(object, KEY_ARTOFACTS)) {
        int id = SaveJson::ReadInt(element, KEY_ARTIFACT_ID, 0);
        if (id == 0)
            break;
        Entry(id, SaveJson::ReadInt(element, KEY_ARTIFACT_COUNTS, 0),
              SaveJson::ReadInt(element, KEY_ARTIFACT_CONSUMED_COUNT, 0));
    }
}

void ArtifactData::DefaultData() {
    _artifacts.Clear();
}

}  // namespace Quarn::Data
