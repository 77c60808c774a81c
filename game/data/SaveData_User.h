/*
 * Ties the records to one file through the generic base class, which reads, checks and writes the
 * text and calls the protected hooks to move values between the JSON object and the records.
 * Callers change a record through the reference they get here, and its save event leads back to
 * Save.
 */
#pragma once
// The player's save file "userData.json" and its nine records.
#include <memory>
#include <optional>
#include <string>

#include "game/data/ArtifactData.h"
#include "game/data/CurrencyData.h"
#include "game/data/SaveData.h"
#include "game/data/SettingData.h"
#include "game/data/StageRewardData.h"
#include "game/data/TimeData.h"
#include "game/data/TutorialData.h"
#include "game/data/UnitData.h"
#include "game/data/UpgradeData.h"
#include "game/data/UserData.h"

namespace Quarn::Data {

class SaveData_User : public SaveData<SaveData_User> {
public:
    SaveData_User();
    // The records' save events are bound to this object's address, so a copy could not take over
    // its place; with these declared there is no implicit move either.
    SaveData_User(const SaveData_User&) = delete;
    SaveData_User& operator=(const SaveData_User&) = delete;

    std::string GetFileName() const override { return "userData"; }
    void Save() override;

    ::Quarn::Data::UserData& UserData() { return *_userData; }
    ::Quarn::Data::StageRewardData& StageRewardData() { return *_stageRewardData; }
    ::Quarn::Data::CurrencyData& CurrencyData() { return *_currencyData; }
    ::Quarn::Data::UpgradeData& UpgradeData() { return *_upgradeData; }
    ::Quarn::Data::UnitData& UnitData() { return *_unitData; }
    ::Quarn::Data::ArtifactData& ArtifactData() { return *_artifactData; }
    ::Quarn::Data::TutorialData& TutorialData() { return *_tutorialData; }
    ::Quarn::Data::TimeData& TimeData() { return *_timeData; }
    ::Quarn::Data::SettingData& SettingData() { return *_settingData; }

protected:
    void OnSave(Engine::Json& object) override;
    void DefaultData() override;
    void OnLoad(const Engine::Json& object) override;
    // Runs before OnLoad; a returned problem keeps the document away from the records and makes
    // the store try the previous generation.
    std::optional<std::string> CheckLoaded(const Engine::Json& document) const override;

private:
    void BindSaveEvents();

    // Created in the constructor and not replaced afterwards, so references from the accessors
    // hold as long as this object lives.
    std::unique_ptr<::Quarn::Data::UserData> _userData;
    std::unique_ptr<::Quarn::Data::StageRewardData> _stageRewardData;
    std::unique_ptr<::Quarn::Data::CurrencyData> _currencyData;
    std::unique_ptr<::Quarn::Data::UpgradeData> _upgradeData;
    std::unique_ptr<::Quarn::Data::UnitData> _unitData;
    std::unique_ptr<::Quarn::Data::ArtifactData> _artifactData;
    std::unique_ptr<::Quarn::Data::TutorialData> _tutorialData;
    std::unique_ptr<::Quarn::Data::TimeData> _timeData;
    std::unique_ptr<::Quarn::Data::SettingData> _settingData;
    // While a new save is being filled no half-filled file is written.
    bool _filling = false;
};

}  // namespace Quarn::Data
