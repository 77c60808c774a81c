#include "framework/data/rows/UnitAbilityData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<UnitAbilityData>& UnitAbilityData::Fields() {
    using namespace Vexil::Util::DataControl;
    static const RowFields<UnitAbilityData> fields({
        Cell("EAbility", &UnitAbilityData::EAbility),
        Cell("value", &UnitAbilityData::value),
    });
    return fields;
}

}  // namespace Vexil::Mendro
