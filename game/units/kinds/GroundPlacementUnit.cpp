/*
 * Throws projectiles that turn into damaging ground where they land. The attack takes one through
 * GetProjectTile and reports the landing to ShowEffect, which starts the ground area and passes
 * DespawnProjectTile as its end callback. Only that callback returns the projectile to the queue,
 * so one that lies on the ground cannot be thrown again until its area is over. The reload comes
 * earlier, at the landing, and draws on the projectiles that are left.
 */
#include "game/units/kinds/GroundPlacementUnit.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/units/UnitFields.h"
#include "game/units/attack/AttackParameter.h"
#include "game/units/attack/RangedAttacks.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(GroundPlacementUnit, "GroundPlacementUnit",
                            GroundPlacementUnit::RegisterFields(r));

void GroundPlacementUnit::RegisterFields(Engine::ComponentRegistration<GroundPlacementUnit>& r) {
    RegisterStandardFields(r);
    r.Field("_explosionSFX", &GroundPlacementUnit::_explosionSFX);
    r.Field("_projectTiles", &GroundPlacementUnit::_projectTiles);
    r.Field("_isDespawnProjectTile", &GroundPlacementUnit::_isDespawnProjectTile);
    r.Field("_projectTileSpawnTF", &GroundPlacementUnit::_projectTileSpawnTF);
    r.Field("_projectTileSpped", &GroundPlacementUnit::_projectTileSpped);
    r.Field("_height", &GroundPlacementUnit::_height);
    r.Field("_groundRadius", &GroundPlacementUnit::_groundRadius);
    r.Field("_hitDelay", &GroundPlacementUnit::_hitDelay);
    r.Field("_duration", &GroundPlacementUnit::_duration);
    r.Field("_vfx", &GroundPlacementUnit::_vfx);
}

void GroundPlacementUnit::OnInit() {
    _projectTileQueue.Arm(_projectTiles, [this](GroundProjectile& projectile) {
        projectile.Init(this, Team(), _groundRadius);
    });
    // An empty queue is reported but does not stop the setup that follows.
    if (_projectTileQueue.Queued() == 0)
        Engine::Log::Error("GroundPlacementUnit: " + Describe() +
                           " has no projectiles and will never throw");
    CreateStatus();
    SetBattleableType(EBattleableType::Ranged);
    AddStandardStates();
    auto parameter = std::make_unique<ThrowAttackParameter>(
        Status(), UnitEvents.AttackVFXEventHandlerHandler(), Status()->AttackType(),
        _projectTileSpawnTF.Get(), _height, _projectTileSpped);
    // Handlers are added while the parameter is still held here; the move into SetAttack empties
    // the local pointer.
    parameter->OnGetProjectTile.Add(this, &GroundPlacementUnit::GetProjectTile);
    parameter->OnShowEffect.Add(this, &GroundPlacementUnit::ShowEffect);
    SetAttack(std::make_unique<ThrowAttack>(), std::move(parameter));
}

void GroundPlacementUnit::OnAttack(int32_t damage, bool isCritical) {
    IHitable* target = TargetUnit();
    if (target == nullptr)
        return;
    // Lets the check after the attack tell whether the unit is still in the life that threw.
    uint32_t life = CurrentSpawnId();
    Attackable()->ExecuteAttack(this, target, AttackParam(), damage, isCritical);
    if (!IsLife(life))
        return;
    // Abilities and the attack sound follow as soon as ExecuteAttack returns; the landing has its
    // own sound and effect in ShowEffect.
    AttackAbility();
    Guarded("the attack sound", [this] { UnitEvents.InvokeSFXEvent(AttackSFX()); });
}

void GroundPlacementUnit::_Spawn() {
    // The team given in OnInit may not be the one of this spawn, so it is set again on each
    // projectile; empty references are skipped.
    for (const auto& ref : _projectTiles) {
        if (GroundProjectile* projectile = ref.Get())
            projectile->SetTeam(Team());
    }
    // Hold is tried only for units that keep a projectile ready, and its success is what makes
    // InHand usable on the next line.
    if (_isDespawnProjectTile || !_projectTileQueue.Hold())
        return;
    _projectTileQueue.InHand()->GetGameObject()->SetActive(true);
}

GroundProjectile* GroundPlacementUnit::GetProjectTile() {
    GroundProjectile* projectile = _projectTileQueue.Take();
    // Shown again because DespawnProjectTile hid it after its last use. Null goes back to the
    // caller when the queue has none to give.
    if (projectile != nullptr)
        projectile->GetGameObject()->SetActive(true);
    return projectile;
}

void GroundPlacementUnit::ShowEffect(GroundProjectile* groundProjectile) {
    if (groundProjectile == nullptr)
        return;
    Guarded("the landing sound", [this] { UnitEvents.InvokeSFXEvent(_explosionSFX); });
    Engine::Vector3 at = groundProjectile->GetTransform()->Position();
    // Starts as null and stays so if the effect call gives nothing; the ground area is started
    // either way, so damage does not hang on the visuals.
    Engine::ParticleSystem* particle = nullptr;
    Guarded("the landing effect", [&] { particle = UnitEvents.InvokeVFXEvent(_vfx, at); });
    // The damage is read from the status at the landing, so the amount handed to OnAttack plays no
    // part in the ground area.
    groundProjectile->ActiveGround(particle, _duration, Status()->AttackDamage(), _hitDelay,
                                   [this](GroundProjectile* p) { DespawnProjectTile(p); });
    if (!_isDespawnProjectTile)
        _projectTileQueue.Reload(_projectTileSpawnTF.Get(), 0.25f,
                                 Quarn::Tween::ETweenCurveType::EaseInSine);
}

void GroundPlacementUnit::DespawnProjectTile(GroundProjectile* groundProjectile) {
    // A projectile the queue does not take back is left as it is, neither hidden nor moved under
    // the spawn point.
    if (groundProjectile == nullptr || !_projectTileQueue.Return(groundProjectile))
        return;
    groundProjectile->GetGameObject()->SetActive(false);
    // Hung under the spawn point again, so that it follows the unit instead of staying where it
    // landed.
    if (Engine::Transform* spawn = _projectTileSpawnTF.Get())
        groundProjectile->GetTransform()->SetParent(spawn, true);
}

}  // namespace Quarn::Units
