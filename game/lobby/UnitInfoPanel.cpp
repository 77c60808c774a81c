#include "game/lobby/UnitInfoPanel.h"

namespace Quarn::Lobby::UnitInfo {

ZEMBRANT_REGISTER_COMPONENT(UnitInfoPanel, "UnitInfoPanel", LobbyCategoryPanel::AddBaseFields(r));

}  // namespace Quarn::Lobby::UnitInfo
