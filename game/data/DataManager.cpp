/*
 * Owns the loaded save and connects it to the lobby's artifact events. Initialize replaces the
 * whole registry, loads it and attaches the artifact record as a handler; LoadAll and SaveAll then
 * treat the registered files alike, in registration order.
 */
#include "game/data/DataManager.h"

#include "engine/core/StaticReset.h"
#include "game/data/SaveData_User.h"
#include "game/lobby/PlayableArtifactHelper.h"

namespace Quarn::Data {

DataManager& DataManager::Instance() {
    static std::unique_ptr<DataManager> instance;
    if (!instance) {
        instance = std::make_unique<DataManager>();
        Engine::StaticReset::Register("Quarn::Data::DataManager", [] { instance.reset(); });
    }
    return *instance;
}

void DataManager::Initialize() {
    // A second start leaves no handler pointing into the save it replaces.
    UnbindArtifacts();
    // RegisterData skips a type that is already present, so without this a second start would keep
    // the old save. Clearing destroys that save and the records in it; whoever kept a pointer to
    // one has to fetch it again.
    _saveDatas.clear();
    RegisterData(std::make_unique<SaveData_User>());
    LoadAll();
    // Bound after loading, so that artifacts drawn or spent from now on count on top of the loaded
    // records.
    BindArtifacts();
}

void DataManager::BindArtifacts() {
    auto* save = GetData<SaveData_User>();
    if (save == nullptr)
        return;
    ArtifactData* artifacts = &save->ArtifactData();
    Quarn::Lobby::PlayableArtifactHelper::OnAddArtifactData().Add(artifacts,
                                                                  &ArtifactData::AddArtifact);
    Quarn::Lobby::PlayableArtifactHelper::OnConsumeArtifact().Add(artifacts,
                                                                  &ArtifactData::ConsumeArtifact);
}

// Removal has to name the same record and methods as BindArtifacts, so it must run while the old
// save still exists. On a first start there is no save and it returns at once.
void DataManager::UnbindArtifacts() {
    auto* save = GetData<SaveData_User>();
    if (save == nullptr)
        return;
    ArtifactData* artifacts = &save->ArtifactData();
    Quarn::Lobby::PlayableArtifactHelper::OnAddArtifactData().Remove(artifacts,
                                                                     &ArtifactData::AddArtifact);
    Quarn::Lobby::PlayableArtifactHelper::OnConsumeArtifact().Remove(
        artifacts, &ArtifactData::ConsumeArtifact);
}

void DataManager::LoadAll() {
    for (auto& entry : _saveDatas)
        entry.second->Load();
}

void DataManager::SaveAll() {
    for (auto& entry : _saveDatas)
        entry.second->Save();
}

void DataManager::AppleTreeUpgradeSendMessage() {
    if (AppleTreeUpgradeSendEvent)
        AppleTreeUpgradeSendEvent();
}

}  // namespace Quarn::Data
