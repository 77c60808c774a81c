#pragma once
// The delegate types through which the stage's model, its camps, its waves,
// its HUD and the stage manager talk to each other.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "framework/data/TableEnums.h"
#include "game/units/UnitBase.h"
#include "game/units/UnitEventContainer.h"

namespace Quarn::Units {
class StandardUnit;
}

namespace Quarn::Stage {

class StageResultDataContainer;

// The level-up skill offer (nothing raises it).
using ShowTacticsView = Engine::Event<void()>;
using StageToLobbyEventHandler = Engine::Event<void(bool isReward)>;
using ShowResultViewEventHandler = Engine::Event<void(const StageResultDataContainer& result)>;
// A unit of the kind taken from the pool at the point; none when it has none.
using SpawnUnitEventHandler = Engine::Event<Quarn::Units::StandardUnit*(
    Vexil::Mendro::EUnit unit, Engine::Vector2 spawnPosition)>;
using GetCurrencyEventHandler = Quarn::Units::GetCurrencyEventHandler;
using ResourceUpdateEventHandler = Engine::Event<void(float amount)>;
using NextStageOpen = Engine::Event<void(int level)>;
using PurchaseEventHandler = Engine::Event<void(int amount)>;
// Food or research; a missing getter reads 0.
using GetCurrentResource = Engine::Event<float()>;
using CreateUnitEventHandler =
    Engine::Event<void(Vexil::Mendro::ECampTeam attackTeam, Vexil::Mendro::ECampTeam defenseTeam,
                       Vexil::Mendro::EUnit createUnit, Vexil::Mendro::EClass unitClass)>;
// Extra abilities for every new unit of the player's camp.
using GetUnitAbilityEventHandler = Engine::Event<Quarn::Units::AbilityRows()>;
using CampDefeatEventHandler = Engine::Event<void(Vexil::Mendro::ECampTeam team)>;
using DefeatEventHandler = Engine::Event<void()>;
using HitDropCoinEventHandler = Engine::Event<void(Vexil::Mendro::ECurrency currency, int amount)>;
using BossMovementEventHandler = Engine::Event<void()>;
// The elite warning, with the seconds left before the elite wave.
using WaveInfo = Engine::Event<void(float waveTime)>;

}  // namespace Quarn::Stage
