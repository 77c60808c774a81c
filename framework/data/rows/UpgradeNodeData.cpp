#include "framework/data/rows/UpgradeNodeData.h"

#include "framework/data/RowFields.h"

namespace Vexil::Mendro {

const Vexil::Util::DataControl::RowFields<UpgradeNodeData>& UpgradeNodeData::Fields() {
    using namespace Vexil::Util::DataControl;
    static const RowFields<UpgradeNodeData> fields({
        Cell("EUpgradePanel", &UpgradeNodeData::EUpgradePanel),
        Cell("UpgradeName", &UpgradeNodeData::UpgradeName),
        Cell("current_tier", &UpgradeNodeData::current_tier),
        Cell("upgrade_level", &UpgradeNodeData::upgrade_level),
        Cell("upgrade_price", &UpgradeNodeData::upgrade_price),
        Cell("upgrade_result", &UpgradeNodeData::upgrade_result),
    });
    return fields;
}

}  // namespace Vexil::Mendro
