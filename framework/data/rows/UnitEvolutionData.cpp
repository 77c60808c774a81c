#include "framework/data/rows/UnitEvolutionData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<UnitEvolutionData>& UnitEvolutionData::Fields() {
    using namespace Vexil::Util::DataControl;
    static const RowFields<UnitEvolutionData> fields({
        Cell("unit_name", &UnitEvolutionData::unit_name),
        Cell("unit_Tier", &UnitEvolutionData::unit_Tier),
        Cell("Upgrade_cost", &UnitEvolutionData::Upgrade_cost),
        Cell("nextUnit_Ids", &UnitEvolutionData::nextUnit_Ids, StringToIntArrayConverter{}),
        Cell("Unit_Desc", &UnitEvolutionData::Unit_Desc),
        Cell("MoveSpeed_Desc", &UnitEvolutionData::MoveSpeed_Desc),
        Cell("Range_Desc", &UnitEvolutionData::Range_Desc),
        Cell("Range", &UnitEvolutionData::Range),
    });
    return fields;
}

}  // namespace Vexil::Mendro
