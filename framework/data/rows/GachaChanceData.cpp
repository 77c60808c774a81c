/*
 * Binds the JSON keys of a gacha chance row to its members.
 */
#include "framework/data/rows/GachaChanceData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<GachaChanceData>& GachaChanceData::Fields() {
    using namespace Vexil::Util::DataControl;
    // The first two names are members here, not the enumerations they share their names with.
    static const RowFields<GachaChanceData> fields({
        Cell("ERarity", &GachaChanceData::ERarity),
        Cell("EGachaType", &GachaChanceData::EGachaType),
        Cell("Chance", &GachaChanceData::Chance),
    });
    return fields;
}

}  // namespace Vexil::Mendro
