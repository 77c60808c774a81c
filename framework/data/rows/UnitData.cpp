#include "framework/data/rows/UnitData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<UnitData>& UnitData::Fields() {
    using namespace Vexil::Util::DataControl;
    static const RowFields<UnitData> fields({
        Cell("EUnit", &UnitData::EUnit),
        Cell("Name", &UnitData::Name),
        Cell("EClass", &UnitData::EClass),
        Cell("EUnitType", &UnitData::EUnitType),
        Cell("EAbility", &UnitData::EAbility, StringToStringArrayConverter{}),
        Cell("Ability", &UnitData::Ability, StringToIntArrayConverter{}),
        Cell("unit_Tier", &UnitData::unit_Tier),
        Cell("prefab_key", &UnitData::prefab_key),
        Cell("ESFX", &UnitData::ESFX),
        Cell("EVFX", &UnitData::EVFX),
        Cell("health", &UnitData::health),
        Cell("move_speed", &UnitData::move_speed),
        Cell("projectile_num", &UnitData::projectile_num),
        Cell("attack_damage", &UnitData::attack_damage),
        Cell("attack_range", &UnitData::attack_range),
        Cell("attack_delay", &UnitData::attack_delay),
        Cell("attack_stay_time", &UnitData::attack_stay_time),
        Cell("create_cost", &UnitData::create_cost),
        Cell("ECurrency", &UnitData::ECurrency),
        Cell("buy_price", &UnitData::buy_price),
        Cell("drop_coin", &UnitData::drop_coin),
    });
    return fields;
}

}  // namespace Vexil::Mendro
