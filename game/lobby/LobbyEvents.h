#pragma once
// The delegate types the lobby's views hand each other.
#include "engine/core/Event.h"
#include "framework/data/TableEnums.h"
#include "game/lobby/ELobbyCategory.h"

namespace Engine {
class Transform;
}

namespace Quarn::Lobby {

class LobbyUnit;

// Pays a stage milestone reward of one currency.
using GetCurrencyReward = Engine::Event<void(Vexil::Mendro::ECurrency, int)>;
// A tab button was pressed.
using SelectCategoryPanelEventHandler = Engine::Event<void()>;
// A tab should open or show its red dot.
using RedDotEventHandler = Engine::Event<void(ELobbyCategory)>;
// The start button was pressed.
using StageStartEventHandler = Engine::Event<void()>;
// Makes a lobby figure of the unit at the spawn transform; null without one.
using GetLobbyUnitEventHandler =
    Engine::Event<LobbyUnit*(Vexil::Mendro::EUnit, Engine::Transform*)>;
using UnitUnlockEventHandler = Engine::Event<void(Vexil::Mendro::EUnit)>;
using NewUnitEventHandler = Engine::Event<void(LobbyUnit*)>;

// The analytics triggers the attribution forwarder listens to.
using AirBridgeSendEvent = Engine::Event<void()>;
using AirBridgeValueSendEvent = Engine::Event<void(int)>;
using AirBridgeIntegerSendEvent = Engine::Event<void(int, int)>;

}  // namespace Quarn::Lobby
