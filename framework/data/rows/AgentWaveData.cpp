/*
 * Binds the JSON keys of a wave row to its members.
 */
#include "framework/data/rows/AgentWaveData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<AgentWaveData>& AgentWaveData::Fields() {
    using namespace Vexil::Util::DataControl;
    // Built on the first call and then shared, so the returned reference stays valid for later
    // callers.
    static const RowFields<AgentWaveData> fields({
        Cell("wave_time", &AgentWaveData::wave_time),
        Cell("EUnit", &AgentWaveData::EUnit),
        Cell("EClass", &AgentWaveData::EClass),
        Cell("wave_unit_count", &AgentWaveData::wave_unit_count),
    });
    return fields;
}

}  // namespace Vexil::Mendro
