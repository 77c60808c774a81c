/*
 * Binds the JSON keys of a HeroCPIData row, with the same names and order as HeroData uses.
 */
#include "framework/data/rows/HeroCPIData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<HeroCPIData>& HeroCPIData::Fields() {
    using namespace Vexil::Util::DataControl;
    // Ability is a vector, so its cell passes through a converter; the others are read directly.
    // The member pointers belong to this struct, so HeroData's list can't be shared.
    static const RowFields<HeroCPIData> fields({
        Cell("name", &HeroCPIData::name),
        Cell("description", &HeroCPIData::description),
        Cell("Ability", &HeroCPIData::Ability, StringToIntArrayConverter{}),
        Cell("health", &HeroCPIData::health),
        Cell("hit_count", &HeroCPIData::hit_count),
        Cell("attack_damage", &HeroCPIData::attack_damage),
        Cell("attack_range", &HeroCPIData::attack_range),
        Cell("attack_delay", &HeroCPIData::attack_delay),
        Cell("move_speed", &HeroCPIData::move_speed),
    });
    return fields;
}

}  // namespace Vexil::Mendro
