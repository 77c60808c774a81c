#pragma once
// Upgrade-node rows by upgrade level, in table order.
#include "framework/data/DataContainer.h"
#include "framework/data/rows/UpgradeNodeData.h"

namespace Quarn::Data {

class NodeUpgradeExtension {
public:
    static void CachingData();
    // The first row of the level for the panel, or null.
    static Vexil::Util::DataControl::RowPtr<Vexil::Mendro::UpgradeNodeData> GetData(
        int level, Vexil::Mendro::EUpgradePanel eUpgradePanel);
};

}  // namespace Quarn::Data
