/*
 * Turns table rows and the saved upgrade nodes into the numbers and unit choices a stage reads.
 * Initialize has to run first, because it stores the default evolution rows that
 * SetPlayableUpgradeData puts back at each stage start. Node results are worked out from the save
 * on request and cached in one static Values object, which UpgradeCampData and UpwardHeroStatus
 * then change in place.
 */
#include "game/lobby/PlayableUpgradeHelper.h"

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/StaticReset.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/HeroData.h"
#include "framework/data/rows/UnitData.h"
#include "framework/data/rows/UnitUnlockData.h"
#include "game/data/DataManager.h"
#include "game/data/SaveData_User.h"
#include "game/data/UnitUpgradeDataExtension.h"
#include "game/lobby/UpgradeNodeRows.h"

namespace Quarn::Lobby {
namespace {

using Vexil::Mendro::ConfigValues;
using Vexil::Mendro::EUnit;
using Vexil::Mendro::EUnitType;
using Vexil::Mendro::EUpgradePanel;
namespace DataControl = Vexil::Util::DataControl;

// Fetched anew for each use, not cached. It may be null, and the callers here test for that.
Quarn::Data::SaveData_User* Save() {
    return Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
}

// The id must exist in the unit table, since the row is used without a check.
EUnit UnitOfRow(int id) {
    return DataControl::GetData<Vexil::Mendro::UnitData>::Find(id)->EUnit;
}

DataControl::RowPtr<Vexil::Mendro::HeroData> DefaultHero() {
    return DataControl::GetData<Vexil::Mendro::HeroData>::Find(
        ConfigValues::GetIntValue(ConfigValues::KEY_DEFAULT_HERO_ID));
}

}  // namespace

// A static reset drops the object, so the next call builds an empty one and registers the reset
// again. The default rows are then null until Initialize runs.
PlayableUpgradeHelper::Values& PlayableUpgradeHelper::State() {
    static std::unique_ptr<Values> values;
    if (!values) {
        values = std::make_unique<Values>();
        Engine::StaticReset::Register("Quarn::Lobby::PlayableUpgradeHelper",
                                      [] { values.reset(); });
    }
    return *values;
}

void PlayableUpgradeHelper::Initialize() {
    Values& s = State();
    s.defaultMelee = Quarn::Data::UnitUpgradeDataExtension::GetUpgradeUnitData(
        ConfigValues::GetIntValue(ConfigValues::KEY_DEFAULT_MELLE_ID));
    s.defaultRanged = Quarn::Data::UnitUpgradeDataExtension::GetUpgradeUnitData(
        ConfigValues::GetIntValue(ConfigValues::KEY_DEFAULT_RANGED_ID));
    // Starting entries: SetPlayableUpgradeData, called last, sets the melee unit from its table
    // row and replaces None for ranged once that unit is unlocked.
    s.createUnits = {{EUnitType::Melee, EUnit::Vagabond}, {EUnitType::Ranged, EUnit::None}};
    s.unitDatas = {{EUnitType::Melee, s.defaultMelee}, {EUnitType::Ranged, s.defaultRanged}};
    auto hero = DefaultHero();
    s.heroHealth = hero->health;
    s.heroATK = hero->attack_damage;
    // The boost is kept as unlock flags only; without this a restart would
    // take it away until the next boost row.
    if (IsHeroBoostUnlocked())
        UpwardHeroStatus();
    SetPlayableUpgradeData();
}

bool PlayableUpgradeHelper::IsHeroBoostUnlocked() {
    Quarn::Data::SaveData_User* save = Save();
    if (save == nullptr)
        return false;
    for (const auto& row : DataControl::GetData<Vexil::Mendro::UnitUnlockData>::FindAll()) {
        // Any row that is not a unit unlock counts as a hero boost, and a single unlocked node
        // with its ID is enough.
        if (row->EUnlockType == Vexil::Mendro::EUnlockType::UnitUnlock)
            continue;
        for (const auto& node : save->UpgradeData().UpgradeNodeDatas()) {
            if (node.ID == row->ID && node.IsUnlocked)
                return true;
        }
    }
    return false;
}

void PlayableUpgradeHelper::SetPlayableUpgradeData() {
    // The hero's health and attack are left alone, so a boost gained earlier lasts across stage
    // loads.
    Values& s = State();
    s.unitDatas[EUnitType::Melee] = s.defaultMelee;
    s.unitDatas[EUnitType::Ranged] = s.defaultRanged;
    s.createUnits[EUnitType::Melee] =
        UnitOfRow(ConfigValues::GetIntValue(ConfigValues::KEY_DEFAULT_MELLE_ID));
    int rangedId = ConfigValues::GetIntValue(ConfigValues::KEY_DEFAULT_RANGED_ID);
    Quarn::Data::SaveData_User* save = Save();
    if (save != nullptr && save->UnitData().IsUnlockedUnit(rangedId))
        s.createUnits[EUnitType::Ranged] = UnitOfRow(rangedId);
    s.supplyDepot = PlayableUpgradeData(EUpgradePanel::SupplyDepot);
    s.supplyRate = PlayableUpgradeData(EUpgradePanel::HeroStat);
    s.researchRate = PlayableUpgradeData(EUpgradePanel::ResearchSpeed);
}

float PlayableUpgradeHelper::PlayableUpgradeData(EUpgradePanel panel) {
    Quarn::Data::SaveData_User* save = Save();
    // Without a save the node counts as level 0, and if no row is found the result is 0.
    int level = save != nullptr ? save->UpgradeData().GetNodeLevel(panel) : 0;
    UpgradeNodeRows::Row row = UpgradeNodeRows::Clamped(level, panel);
    return row ? row->upgrade_result : 0.0f;
}

PlayableUpgradeHelper::EvolutionRow PlayableUpgradeHelper::GetUnitData(EUnitType type) {
    auto& datas = State().unitDatas;
    // Uses find because operator[] would insert an entry for a line that was merely asked about.
    auto it = datas.find(type);
    return it == datas.end() ? nullptr : it->second;
}

EUnit PlayableUpgradeHelper::GetUnit(EUnitType type) {
    auto& units = State().createUnits;
    auto it = units.find(type);
    return it == units.end() ? EUnit::None : it->second;
}

void PlayableUpgradeHelper::UpgradeCampData(EUnitType type, EvolutionRow unitData) {
    Values& s = State();
    // Read before the move below, which leaves unitData empty. A null row makes the line create
    // nothing.
    EUnit unit = unitData ? UnitOfRow(unitData->ID) : EUnit::None;
    s.unitDatas[type] = std::move(unitData);
    s.createUnits[type] = unit;
}

void PlayableUpgradeHelper::UpwardHeroStatus() {
    auto hero = DefaultHero();
    // Multiplies the table row's values, not the current ones: with 100 health and a result of 2,
    // a second call gives 200 again, not 400. The result is rounded before multiplying, so 2.5
    // becomes 2. Whether a boost is unlocked is not tested here; Initialize asks first.
    int multiplier = Engine::Mathf::RoundToInt(PlayableUpgradeData(EUpgradePanel::HeroStat));
    State().heroHealth = hero->health * multiplier;
    State().heroATK = hero->attack_damage * multiplier;
}

}  // namespace Quarn::Lobby
