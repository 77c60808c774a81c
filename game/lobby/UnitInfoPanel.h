#pragma once
// The unit collection tab. Until the collection is in the game the tab is
// locked and its page empty; it already takes the figure maker and the
// unlock notices the lobby view wires to it.
#include "game/lobby/LobbyEvents.h"
#include "game/lobby/LockedCategoryPanel.h"

namespace Quarn::Lobby::UnitInfo {

class UnitInfoPanel : public LockedCategoryPanel {
public:
    const char* TypeName() const override { return "UnitInfoPanel"; }

    GetLobbyUnitEventHandler OnAddUnitEvent;

    void UnlockUnitRedDotActive(Vexil::Mendro::EUnit) {}
    void BuyButtonEffect(int) {}
};

}  // namespace Quarn::Lobby::UnitInfo
