#include "framework/data/rows/TacticsData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<TacticsData>& TacticsData::Fields() {
    using namespace Vexil::Util::DataControl;
    static const RowFields<TacticsData> fields({
        Cell("Tier", &TacticsData::Tier),
        Cell("name", &TacticsData::name),
        Cell("skill_type", &TacticsData::skill_type),
        Cell("description", &TacticsData::description),
        Cell("thumbnail_path", &TacticsData::thumbnail_path),
        Cell("value_desc", &TacticsData::value_desc),
        Cell("value_desc_tail", &TacticsData::value_desc_tail),
        Cell("is_calculated", &TacticsData::is_calculated),
        Cell("value", &TacticsData::value),
        Cell("time", &TacticsData::time),
        Cell("cool_time", &TacticsData::cool_time),
    });
    return fields;
}

}  // namespace Vexil::Mendro
