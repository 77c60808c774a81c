#include "game/stage/BaseCamp.h"

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"
#include "framework/data/EnumNames.h"
#include "game/units/StandardUnit.h"
#include "game/units/TableEnumFields.h"

namespace Quarn::Stage {

using Quarn::Units::StandardUnit;
using Vexil::Mendro::ECampTeam;

ZEMBRANT_REGISTER_COMPONENT(BaseCamp, "BaseCamp", BaseCamp::RegisterFields(r));

void BaseCamp::RegisterFields(Engine::ComponentRegistration<BaseCamp>& r) {
    r.Field("_team", &BaseCamp::_team);
    r.Field("_spawnTF", &BaseCamp::_spawnTF);
    r.Field("_centerTF", &BaseCamp::_centerTF);
}

Engine::Transform* BaseCamp::CampPoint() const {
    return _centerTF.Get();
}

Engine::Transform* BaseCamp::SpawnPoint() const {
    return _spawnTF.Get();
}

StandardUnit* BaseCamp::UnitSpawn(BaseCamp* moveCamp, Vexil::Mendro::EUnit createUnit,
                                  Vexil::Mendro::EClass unitClass) {
    Engine::Transform* spawn = _spawnTF.Get();
    if (spawn == nullptr)
        return nullptr;
    Engine::Vector3 at = spawn->Position();
    float y = at.y + Engine::Random::Range(MIN_SPAWN_POSITION_Y, MAX_SPAWN_POSITION_Y);
    Vexil::Mendro::EVFX effect = _team == ECampTeam::Human ? Vexil::Mendro::EVFX::Unit_Spawn
                                                           : Vexil::Mendro::EVFX::Zombie_Spawn;
    OnSpawnVFX.Invoke(effect, Engine::Vector3(at.x, y, 0.0f), true);
    Engine::Vector2 point(at.x, y);
    StandardUnit* unit = UnitCreator(createUnit, unitClass, OnSpawnUnit, point, point, nullptr);
    if (unit != nullptr)
        unit->WaitToMoveCamp(moveCamp);
    return unit;
}

StandardUnit* BaseCamp::UnitCreator(Vexil::Mendro::EUnit spawnUnit, Vexil::Mendro::EClass tier,
                                    const SpawnUnitEventHandler& spawnEvent,
                                    Engine::Vector2 spawnPoint, Engine::Vector2 destination,
                                    BaseCamp* attackCamp) {
    StandardUnit* unit = spawnEvent.Invoke(spawnUnit, spawnPoint);
    if (unit == nullptr) {
        Engine::Log::Error(Vexil::Util::DataControl::EnumText(spawnUnit) +
                           " 유닛 스폰에 실패하였습니다");
        return nullptr;
    }
    unit->SetAttackCamp(attackCamp);
    Quarn::Units::AbilityRows abilities;
    if (!OnGetUnitAbility.Empty())
        abilities = OnGetUnitAbility.Invoke();
    if (!unit->Spawn(_team, tier, spawnPoint, Engine::Vector3(destination.x, destination.y, 0.0f),
                     abilities))
        return nullptr;
    return unit;
}

}  // namespace Quarn::Stage
