#pragma once
// The unit tier ("age") reached and the unit slots with their unlock flags.
// Not the unit table's row class of the same name.
#include <string_view>
#include <vector>

#include "game/data/IData.h"
#include "game/data/IUserUnit.h"

namespace Quarn::Data {

class UnitData : public IData, public IUserUnit {
public:
    static constexpr std::string_view KEY_AGE_LEVEL = "age_level";
    static constexpr std::string_view KEY_UNIT_SLOT = "unitSlot";
    static constexpr std::string_view KEY_UNIT_ID = "unitID";
    static constexpr std::string_view KEY_UNLOCKED = "unlocked";

    struct UnitSlot {
        int UnitID = 0;
        bool IsUnlocked = false;
    };

    int Tier() const override { return _tier; }
    const std::vector<UnitSlot>& UnitSlots() const { return _unitSlots; }

    bool IsUnlockedUnit(int id) override;
    void AgeLevelUp() override;
    void UpgradeUnitTier() override;
    void UnitUnlock(int id) override;

    void Save(Engine::Json& object) override;
    void Load(const Engine::Json& object) override;
    void DefaultData() override;
    SaveEvent& OnSave() override { return _onSave; }

private:
    UnitSlot* FindSlot(int id);

    int _tier = 1;
    std::vector<UnitSlot> _unitSlots;
    SaveEvent _onSave;
};

}  // namespace Quarn::Data
