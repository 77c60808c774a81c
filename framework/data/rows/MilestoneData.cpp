/*
 * Binds the JSON keys of a milestone row to its members.
 */
#include "framework/data/rows/MilestoneData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<MilestoneData>& MilestoneData::Fields() {
    using namespace Vexil::Util::DataControl;
    // Key texts must match in letter case too: stage_ID and Reward_ID differ in style.
    static const RowFields<MilestoneData> fields({
        Cell("stage_ID", &MilestoneData::stage_ID),
        Cell("ECondition", &MilestoneData::ECondition),
        Cell("Reward_ID", &MilestoneData::Reward_ID),
    });
    return fields;
}

}  // namespace Vexil::Mendro
