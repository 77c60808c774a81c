/*
 * Brings a saved node level into the range the upgrade table covers and fetches the row for it.
 * Clamped goes through ClampLevel, which asks LastLevel for the panel's top level on each call.
 * The one piece of state kept here is the set of panels already warned about.
 */
#include "game/lobby/UpgradeNodeRows.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "framework/data/EnumNames.h"
#include "framework/data/GetData.h"
#include "game/data/NodeUpgradeExtension.h"

namespace Quarn::Lobby::UpgradeNodeRows {
namespace {

using Vexil::Mendro::EUpgradePanel;
using Vexil::Mendro::UpgradeNodeData;

// The reset hook empties the set and drops the flag, so the first use after a reset registers the
// hook again.
std::set<EUpgradePanel>& Warned() {
    static std::set<EUpgradePanel> warned;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::StaticReset::Register("Quarn::Lobby::UpgradeNodeRows", [] {
            warned.clear();
            registered = false;
        });
    }
    return warned;
}

}  // namespace

int LastLevel(EUpgradePanel panel) {
    int last = -1;
    for (const auto& row : Vexil::Util::DataControl::GetData<UpgradeNodeData>::FindAll()) {
        if (row->EUpgradePanel == panel && row->upgrade_level > last)
            last = row->upgrade_level;
    }
    return last;
}

int ClampLevel(int level, EUpgradePanel panel) {
    int last = LastLevel(panel);
    // With last = 9, level 12 becomes 9 and level -2 becomes 0; a panel without rows gets its
    // level back unchanged.
    if (last < 0 || (level >= 0 && level <= last))
        return level;
    int clamped = level < 0 ? 0 : last;
    if (Warned().insert(panel).second) {
        Engine::Log::Warning("The saved level " + std::to_string(level) + " of the upgrade node " +
                             std::string(Vexil::Util::DataControl::EnumName(panel)) +
                             " has no row; it reads as level " + std::to_string(clamped));
    }
    return clamped;
}

Row Clamped(int level, EUpgradePanel panel) {
    return Quarn::Data::NodeUpgradeExtension::GetData(ClampLevel(level, panel), panel);
}

}  // namespace Quarn::Lobby::UpgradeNodeRows
