/*
 * Indexes the upgrade-node table by level, so that a lookup scans the rows of one level instead of
 * the whole table. CachingData fills the index and has to run before GetData, which finds no match
 * in an empty one. A static reset drops the index, and it stays empty until CachingData runs
 * again.
 */
#include "game/data/NodeUpgradeExtension.h"

#include <memory>

#include "engine/core/StaticReset.h"
#include "framework/data/GetData.h"
#include "framework/data/InsertionOrderedMap.h"

namespace Quarn::Data {
namespace {

using Vexil::Mendro::UpgradeNodeData;
namespace DataControl = Vexil::Util::DataControl;
using NodeDict = DataControl::InsertionOrderedMap<int, DataControl::RowList<UpgradeNodeData>>;

NodeDict& Nodes() {
    static std::unique_ptr<NodeDict> nodeDict;
    if (!nodeDict) {
        nodeDict = std::make_unique<NodeDict>();
        Engine::StaticReset::Register("Quarn::Data::NodeUpgradeExtension",
                                      [] { nodeDict.reset(); });
    }
    return *nodeDict;
}

}  // namespace

void NodeUpgradeExtension::CachingData() {
    NodeDict& nodes = Nodes();
    // Without this a second call would append every row again.
    nodes.Clear();
    for (const auto& row : DataControl::GetData<UpgradeNodeData>::FindAll())
        nodes.GetOrAdd(row->upgrade_level).push_back(row);
}

DataControl::RowPtr<UpgradeNodeData> NodeUpgradeExtension::GetData(
    int level, Vexil::Mendro::EUpgradePanel eUpgradePanel) {
    const auto* rows = Nodes().Find(level);
    if (!rows)
        return nullptr;
    for (const auto& row : *rows) {
        if (row->EUpgradePanel == eUpgradePanel)
            return row;
    }
    return nullptr;
}

}  // namespace Quarn::Data
