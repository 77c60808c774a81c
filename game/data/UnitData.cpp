/*
 * Holds the reached tier and a list of unit slots, each an ID with an unlock flag. Raising the
 * tier and unlocking a unit are separate steps: AgeLevelUp only counts up, and UpgradeUnitTier
 * then unlocks a unit of the tier now current. Slots are created on demand, both by unlocking and
 * by merely asking.
 */
#include "game/data/UnitData.h"

#include "framework/data/ConfigValues.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/UnitData.h"
#include "game/data/SaveJson.h"

namespace Quarn::Data {

using Vexil::Mendro::ConfigValues;

// The pointer is good only until _unitSlots grows. If an ID occurs twice, the first slot counts.
UnitData::UnitSlot* UnitData::FindSlot(int id) {
    for (auto& slot : _unitSlots) {
        if (slot.UnitID == id)
            return &slot;
    }
    return nullptr;
}

bool UnitData::IsUnlockedUnit(int id) {
    if (UnitSlot* slot = FindSlot(id))
        return slot->IsUnlocked;
    // Asking about an unknown unit adds a locked slot, which the next Save writes; no save event
    // is raised for it.
    _unitSlots.push_back({id, false});
    return false;
}

void UnitData::AgeLevelUp() {
    ++_tier;
    _onSave();
}

void UnitData::UpgradeUnitTier() {
    using Rows = Vexil::Util::DataControl::GetData<Vexil::Mendro::UnitData>;
    for (const auto& row : Rows::FindAll()) {
        // Only the first table row of the tier is unlocked. After AgeLevelUp from 1 to 2, that is
        // the first row with tier 2; without a match nothing is unlocked.
        if (row->unit_Tier == _tier) {
            UnitUnlock(row->ID);
            break;
        }
    }
    _onSave();
}

void UnitData::UnitUnlock(int id) {
    if (!FindSlot(id))
        _unitSlots.push_back({id, false});
    // Looked up again because push_back may have moved the slots.
    FindSlot(id)->IsUnlocked = true;
    _onSave();
}

void UnitData::Save(Engine::Json& object) {
    object[KEY_AGE_LEVEL] = _tier;
    Engine::Json slots = Engine::Json::array();
    for (const auto& slot : _unitSlots)
        slots.push_back({{KEY_UNIT_ID, slot.UnitID}, {KEY_UNLOCKED, slot.IsUnlocked}});
    object[KEY_UNIT_SLOT] = std::move(slots);
}

void UnitData::Load(const Engine::Json& object) {
    _tier = SaveJson::ReadInt(object, KEY_AGE_LEVEL, 1);
    _unitSlots.clear();
    for (const auto& element : SaveJson::ReadArray(object, KEY_UNIT_SLOT)) {
        _unitSlots.push_back({SaveJson::ReadInt(element, KEY_UNIT_ID, 0),
                              SaveJson::ReadBool(element, KEY_UNLOCKED, false)});
    }
}

void UnitData::DefaultData() {
    _tier = 1;
    _unitSlots.clear();
    // Needs the configuration values loaded, and raises _onSave through UnitUnlock.
    UnitUnlock(ConfigValues::GetIntValue(ConfigValues::KEY_DEFAULT_MELLE_ID));
}

}  // namespace Quarn::Data
