#include "game/data/DataManager.h"

#include "engine/core/StaticReset.h"
#include "game/data/SaveData_User.h"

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
    _saveDatas.clear();
    RegisterData(std::make_unique<SaveData_User>());
    LoadAll();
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
