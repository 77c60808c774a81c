#pragma once
// Unit profiles by (unit, class) and each unit kind's asset key, built once
// after the tables load from the unit rows.
#include <memory>
#include <optional>
#include <string>

#include "framework/data/TableEnums.h"
#include "game/units/StandardUnitInfo.h"

namespace Vexil::Mendro {

class UnitDataExtension {
public:
    // Builds a profile for every unit row and keeps the first per (unit,
    // class), and the first asset key per unit kind.
    static void CachingData();
    // Null for EUnit::None and for a pair without a row.
    static std::shared_ptr<const Quarn::Units::StandardUnitInfo> GetUnitData(EUnit unit,
                                                                             EClass unitClass);
    // The unit kind's asset key (its rows' prefab_key), or nullopt.
    static std::optional<std::string> GetUnitAddressableKey(EUnit unit);
    static void ReleaseData() {}
    // Forgets the cache, as before the first CachingData.
    static void Reset();
};

}  // namespace Vexil::Mendro
