#pragma once
// Unit ability rows by their ability, built once after the tables load.
#include "framework/data/DataContainer.h"
#include "framework/data/TableEnums.h"
#include "framework/data/rows/UnitAbilityData.h"

namespace Vexil::Mendro {

class UnitAbilityExtension {
public:
    // Adds every ability row under its EAbility; the first row of an ability
    // wins.
    static void CachingData();
    // The ability row, or null.
    static Vexil::Util::DataControl::RowPtr<UnitAbilityData> GetAbilityData(EAbility ability);
    // Forgets the cache, as before the first CachingData.
    static void Reset();
    // How many values the ability's builder reads from its row: one for
    // Shield, HeadShot and DoubleAttack, two for Knockback, SlowDebuff and
    // AreaDamage, none for Sneak and for the abilities the game has no
    // builder of.
    static size_t ValueCount(EAbility ability);
};

}  // namespace Vexil::Mendro
