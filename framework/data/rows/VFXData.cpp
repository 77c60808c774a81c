#include "framework/data/rows/VFXData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<VFXData>& VFXData::Fields() {
    using namespace Vexil::Util::DataControl;
    static const RowFields<VFXData> fields({
        Cell("EVFX", &VFXData::EVFX),
        Cell("prefab_key", &VFXData::prefab_key),
        Cell("generate_count", &VFXData::generate_count),
    });
    return fields;
}

}  // namespace Vexil::Mendro
