/*
 * Joins nine records into one JSON document and rewrites it when one of them reports a change.
 * Loading ends in OnLoad or DefaultData; both first bind the records' save events to Save and then
 * fill the records. Save passes the _filling gate to the base class, which calls OnSave to collect
 * the keys of all records.
 */
#include "game/data/SaveData_User.h"

#include "game/data/SaveFileCheck.h"

namespace Quarn::Data {

SaveData_User::SaveData_User()
    : _userData(std::make_unique<::Quarn::Data::UserData>()),
      _stageRewardData(std::make_unique<::Quarn::Data::StageRewardData>()),
      _currencyData(std::make_unique<::Quarn::Data::CurrencyData>()),
      _upgradeData(std::make_unique<::Quarn::Data::UpgradeData>()),
      _unitData(std::make_unique<::Quarn::Data::UnitData>()),
      _artifactData(std::make_unique<::Quarn::Data::ArtifactData>()),
      _tutorialData(std::make_unique<::Quarn::Data::TutorialData>()),
      _timeData(std::make_unique<::Quarn::Data::TimeData>()),
      _settingData(std::make_unique<::Quarn::Data::SettingData>()) {}

void SaveData_User::Save() {
    // A record that raises its save event while DefaultData runs ends up here; the records after
    // it are not filled yet, so nothing is written.
    if (_filling)
        return;
    SaveData<SaveData_User>::Save();
}

// The records share one object, so their top-level keys must differ from each other.
void SaveData_User::OnSave(Engine::Json& object) {
    _userData->Save(object);
    _artifactData->Save(object);
    _currencyData->Save(object);
    _upgradeData->Save(object);
    _unitData->Save(object);
    _tutorialData->Save(object);
    _stageRewardData->Save(object);
    _settingData->Save(object);
    _timeData->Save(object);
}

void SaveData_User::BindSaveEvents() {
    for (IData* record : std::initializer_list<IData*>{
             _userData.get(), _settingData.get(), _currencyData.get(), _upgradeData.get(),
             _unitData.get(), _tutorialData.get(), _artifactData.get(), _stageRewardData.get(),
             _timeData.get()}) {
        record->OnSave().Add(this, &SaveData_User::Save);
    }
}

void SaveData_User::OnLoad(const Engine::Json& object) {
    BindSaveEvents();
    _userData->Load(object);
    _artifactData->Load(object);
    _currencyData->Load(object);
    _upgradeData->Load(object);
    _unitData->Load(object);
    _tutorialData->Load(object);
    _stageRewardData->Load(object);
    _settingData->Load(object);
    _timeData->Load(object);
}

void SaveData_User::DefaultData() {
    BindSaveEvents();
    _filling = true;
    _userData->DefaultData();
    _stageRewardData->DefaultData();
    _upgradeData->DefaultData();
    _settingData->DefaultData();
    _artifactData->DefaultData();
    _currencyData->DefaultData();
    _unitData->DefaultData();
    _tutorialData->DefaultData();
    _timeData->DefaultData();
    _filling = false;
    // Has to come after _filling is cleared, or the finished defaults would be held back as well.
    Save();
}

std::optional<std::string> SaveData_User::CheckLoaded(const Engine::Json& document) const {
    return SaveFileCheck::Check(document);
}

}  // namespace Quarn::Data
