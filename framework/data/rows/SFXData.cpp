#include "framework/data/rows/SFXData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<SFXData>& SFXData::Fields() {
    using namespace Vexil::Util::DataControl;
    static const RowFields<SFXData> fields({
        Cell("ESFX", &SFXData::ESFX),
        Cell("addressable_path", &SFXData::addressable_path),
    });
    return fields;
}

}  // namespace Vexil::Mendro
