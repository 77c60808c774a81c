#include "framework/data/rows/UnitCPIData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<UnitCPIData>& UnitCPIData::Fields() {
    using namespace Vexil::Util::DataControl;
    static const RowFields<UnitCPIData> fields({
        Cell("EUnit", &UnitCPIData::EUnit),
        Cell("Name", &UnitCPIData::Name),
        Cell("EClass", &UnitCPIData::EClass),
        Cell("EUnitType", &UnitCPIData::EUnitType),
        Cell("EAbility", &UnitCPIData::EAbility, StringToStringArrayConverter{}),
        Cell("Ability", &UnitCPIData::Ability, StringToIntArrayConverter{}),
        Cell("unit_Tier", &UnitCPIData::unit_Tier),
        Cell("prefab_key", &UnitCPIData::prefab_key),
        Cell("ESFX", &UnitCPIData::ESFX),
        Cell("EVFX", &UnitCPIData::EVFX),
        Cell("health", &UnitCPIData::health),
        Cell("move_speed", &UnitCPIData::move_speed),
        Cell("projectile_num", &UnitCPIData::projectile_num),
        Cell("attack_damage", &UnitCPIData::attack_damage),
        Cell("attack_range", &UnitCPIData::attack_range),
        Cell("attack_delay", &UnitCPIData::attack_delay),
        Cell("attack_stay_time", &UnitCPIData::attack_stay_time),
        Cell("create_cost", &UnitCPIData::create_cost),
        Cell("ECurrency", &UnitCPIData::ECurrency),
        Cell("buy_price", &UnitCPIData::buy_price),
        Cell("drop_coin", &UnitCPIData::drop_coin),
    });
    return fields;
}

}  // namespace Vexil::Mendro
