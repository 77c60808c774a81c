/*
 * Binds the two list columns of a reward row.
 */
#include "framework/data/rows/RewardData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<RewardData>& RewardData::Fields() {
    using namespace Vexil::Util::DataControl;
    // The converter's type argument is fully qualified because plain ECurrency would name the
    // member inside this function.
    static const RowFields<RewardData> fields({
        Cell("ECurrency", &RewardData::ECurrency,
             StringToEnumArrayConverter<::Vexil::Mendro::ECurrency>{}),
        Cell("values", &RewardData::values, StringToIntArrayConverter{}),
    });
    return fields;
}

}  // namespace Vexil::Mendro
