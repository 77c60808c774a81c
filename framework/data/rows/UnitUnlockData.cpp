#include "framework/data/rows/UnitUnlockData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<UnitUnlockData>& UnitUnlockData::Fields() {
    using namespace Vexil::Util::DataControl;
    static const RowFields<UnitUnlockData> fields({
        Cell("unlock_level", &UnitUnlockData::unlock_level),
        Cell("need_count", &UnitUnlockData::need_count),
        Cell("EUnlockType", &UnitUnlockData::EUnlockType),
        Cell("unlock_unit", &UnitUnlockData::unlock_unit),
        Cell("hero_hp_multiple", &UnitUnlockData::hero_hp_multiple),
        Cell("hero_atk_multiple", &UnitUnlockData::hero_atk_multiple),
        Cell("tier", &UnitUnlockData::tier),
    });
    return fields;
}

}  // namespace Vexil::Mendro
