#include "framework/data/rows/TierData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<TierData>& TierData::Fields() {
    using namespace Vexil::Util::DataControl;
    static const RowFields<TierData> fields({
        Cell("ETier", &TierData::ETier),
        Cell("name", &TierData::name),
        Cell("addressable_path", &TierData::addressable_path),
    });
    return fields;
}

}  // namespace Vexil::Mendro
