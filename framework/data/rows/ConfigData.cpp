/*
 * Binds the single value column of a configuration row.
 */
#include "framework/data/rows/ConfigData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<ConfigData>& ConfigData::Fields() {
    using namespace Vexil::Util::DataControl;
    // The string ID needs no Cell, as RowFields adds it.
    static const RowFields<ConfigData> fields({
        Cell("value", &ConfigData::value),
    });
    return fields;
}

}  // namespace Vexil::Mendro
