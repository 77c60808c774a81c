#pragma once
// The upgrade-node rows as the lobby and the stage read them for a saved
// node level. A level the table does not reach (a save from a longer table,
// or a damaged one) reads as the panel's last row, and a negative one as its
// first; the save itself keeps what it holds.
#include "framework/data/DataContainer.h"
#include "framework/data/TableEnums.h"
#include "framework/data/rows/UpgradeNodeData.h"

namespace Quarn::Lobby::UpgradeNodeRows {

using Row = Vexil::Util::DataControl::RowPtr<Vexil::Mendro::UpgradeNodeData>;

// The highest level the table holds a row of for the panel; -1 without rows.
int LastLevel(Vexil::Mendro::EUpgradePanel panel);
// The level brought into the table's range; a level that had to be moved is
// logged once per panel and run.
int ClampLevel(int level, Vexil::Mendro::EUpgradePanel panel);
// The row of the clamped level; null only for a panel without rows.
Row Clamped(int level, Vexil::Mendro::EUpgradePanel panel);

}  // namespace Quarn::Lobby::UpgradeNodeRows
