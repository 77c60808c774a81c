#pragma once
// A camp: its side, where its units appear and the centre enemy units walk
// to. It spawns every unit of its side through its spawn delegate (the unit
// pool) and sends each toward the other camp. The camp's hero, its defeat
// and its drops belong to the stage.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "framework/data/TableEnums.h"
#include "game/units/UnitBase.h"
#include "presentation/util/BehaviourBase.h"
#include "presentation/vfx/VFXManager.h"

namespace Engine {
class Transform;
}

namespace Quarn::Units {
class StandardUnit;
}

namespace Quarn::Stage {

using SpawnUnitEventHandler = Engine::Event<Quarn::Units::StandardUnit*(
    Vexil::Mendro::EUnit unit, Engine::Vector2 spawnPosition)>;
using GetUnitAbilityEventHandler = Engine::Event<Quarn::Units::AbilityRows()>;

class BaseCamp : public Quarn::Util::BehaviourBase {
public:
    static constexpr float MIN_SPAWN_POSITION_Y = -1.6f;
    static constexpr float MAX_SPAWN_POSITION_Y = 1.0f;

    static void RegisterFields(Engine::ComponentRegistration<BaseCamp>& r);

    Engine::Event<void(Vexil::Mendro::ECampTeam team)> OnDefeatCamp;
    SpawnUnitEventHandler OnSpawnUnit;
    // Extra abilities for every new unit (the player's camp only).
    GetUnitAbilityEventHandler OnGetUnitAbility;
    Quarn::FX::VFXEventHandler OnSpawnVFX;

    // The centre enemy units walk to.
    Engine::Transform* CampPoint() const;
    Engine::Transform* SpawnPoint() const;
    Vexil::Mendro::ECampTeam Team() const { return _team; }

    // One unit of this side at the spawn point (y spread from -1.6 to 1.0),
    // sent toward moveCamp.
    Quarn::Units::StandardUnit* UnitSpawn(BaseCamp* moveCamp, Vexil::Mendro::EUnit createUnit,
                                          Vexil::Mendro::EClass unitClass);
    // Takes a unit from spawnEvent and spawns it for this camp; none (logged)
    // when the source has none.
    Quarn::Units::StandardUnit* UnitCreator(Vexil::Mendro::EUnit spawnUnit,
                                            Vexil::Mendro::EClass tier,
                                            const SpawnUnitEventHandler& spawnEvent,
                                            Engine::Vector2 spawnPoint, Engine::Vector2 destination,
                                            BaseCamp* attackCamp);

private:
    Vexil::Mendro::ECampTeam _team = Vexil::Mendro::ECampTeam::Human;
    Engine::Ref<Engine::Transform> _spawnTF;
    Engine::Ref<Engine::Transform> _centerTF;
};

}  // namespace Quarn::Stage
