/*
 * Binds the JSON keys of a hero row to its members, passing Ability through a list converter.
 */
#include "framework/data/rows/HeroData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<HeroData>& HeroData::Fields() {
    using namespace Vexil::Util::DataControl;
    // HeroCPIData lists the same nine keys on its own, so a column added or renamed in both tables
    // must be changed in both lists.
    static const RowFields<HeroData> fields({
        Cell("name", &HeroData::name),
        Cell("description", &HeroData::description),
        Cell("Ability", &HeroData::Ability, StringToIntArrayConverter{}),
        Cell("health", &HeroData::health),
        Cell("hit_count", &HeroData::hit_count),
        Cell("attack_damage", &HeroData::attack_damage),
        Cell("attack_range", &HeroData::attack_range),
        Cell("attack_delay", &HeroData::attack_delay),
        Cell("move_speed", &HeroData::move_speed),
    });
    return fields;
}

}  // namespace Vexil::Mendro
