/*
 * Projectiles go round a cycle: OnInit arms them into the queue, GetProjectTile takes one when the
 * attack asks, and EndAttack puts it back, hides it and reloads. The attack reaches the unit
 * through two events on its parameter, while hits arrive through the callback each projectile got
 * in Init. _isDespawnProjectTile leaves out holding a projectile ready, both at spawn and after a
 * flight.
 */
#include "game/units/kinds/BasicThrowUnit.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/units/UnitFields.h"
#include "game/units/attack/AttackParameter.h"
#include "game/units/attack/RangedAttacks.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(BasicThrowUnit, "BasicThrowUnit", BasicThrowUnit::RegisterFields(r));

void BasicThrowUnit::RegisterFields(Engine::ComponentRegistration<BasicThrowUnit>& r) {
    RegisterStandardFields(r);
    r.Field("_projectTiles", &BasicThrowUnit::_projectTiles);
    r.Field("_isDespawnProjectTile", &BasicThrowUnit::_isDespawnProjectTile);
    r.Field("_projectTileSpawnTF", &BasicThrowUnit::_projectTileSpawnTF);
    r.Field("_projectTileSpped", &BasicThrowUnit::_projectTileSpped);
    r.Field("_height", &BasicThrowUnit::_height);
    r.Field("_weaponAnimator", &BasicThrowUnit::_weaponAnimator);
}

void BasicThrowUnit::OnInit() {
    _projectTileQueue.Arm(_projectTiles, [this](ProjectTileBase& projectile) {
        projectile.Init(Team(), [this](IHitable* hitable, ProjectTileBase* projectTileBase) {
            ProjectTileHit(hitable, projectTileBase);
        });
    });
    // Only logged: the unit is still set up in full, with status, states and attack.
    if (_projectTileQueue.Queued() == 0)
        Engine::Log::Error("BasicThrowUnit: " + Describe() +
                           " has no projectiles and will never throw");
    CreateStatus();
    SetBattleableType(EBattleableType::Ranged);
    AddStandardStates();
    auto parameter = std::make_unique<BasicRangedAttackParameter>(
        Status(), UnitEvents.AttackVFXEventHandlerHandler(), Status()->AttackType(), GetTransform(),
        GetTransform(), _projectTileSpawnTF.Get(), _weaponAnimator.Get(), _height,
        _projectTileSpped);
    // Both handlers are added before the parameter is moved into SetAttack, after which the local
    // pointer is null.
    parameter->OnEndAttack.Add(this, &BasicThrowUnit::EndAttack);
    parameter->OnGetProjectTile.Add(this, &BasicThrowUnit::GetProjectTile);
    SetAttack(std::make_unique<BasicRangedAttack>(), std::move(parameter));
}

void BasicThrowUnit::OnAttack(int32_t damage, bool isCritical) {
    IHitable* target = TargetUnit();
    if (target == nullptr)
        return;
    uint32_t life = CurrentSpawnId();
    Guarded("the attack sound", [this] { UnitEvents.InvokeSFXEvent(AttackSFX()); });
    // The sound goes out before the throw here, so the life is checked between them: if a sound
    // handler ends it, nothing is thrown.
    if (IsLife(life))
        Attackable()->ExecuteAttack(this, target, AttackParam(), damage, isCritical);
}

// Projectiles compare with the team of this spawn: the pooled unit armed
// them before its first spawn gave it a team.
void BasicThrowUnit::_Spawn() {
    for (const auto& ref : _projectTiles) {
        if (ProjectTileBase* projectile = ref.Get())
            projectile->SetTeam(Team());
    }
    // The order matters: with _isDespawnProjectTile set, Hold is not called and the queue stays
    // untouched. Past this line a projectile is in hand, which the next line relies on.
    if (_isDespawnProjectTile || !_projectTileQueue.Hold())
        return;
    _projectTileQueue.InHand()->GetGameObject()->SetActive(true);
}

ProjectTileBase* BasicThrowUnit::GetProjectTile() {
    ProjectTileBase* projectile = _projectTileQueue.Take();
    // EndAttack hides each projectile it takes back, so it must be shown again before it flies. A
    // null from the queue is passed on to the attack.
    if (projectile != nullptr)
        projectile->GetGameObject()->SetActive(true);
    return projectile;
}

void BasicThrowUnit::EndAttack(ProjectTileBase* projectTileBase) {
    // Without a projectile there was no flight: no effect, no abilities and no reload.
    if (projectTileBase == nullptr)
        return;
    if (IHitable* target = TargetUnit()) {
        if (Engine::Transform* root = target->Battleable()->TF_Transform()) {
            Engine::Vector3 at = root->Position();
            Guarded("the attack effect",
                    [this, at] { UnitEvents.InvokeVFXEvent(AttackVFX(), at); });
        }
    }
    AttackAbility();
    // Effect and abilities have already run by now; a projectile the queue refuses is neither
    // moved nor hidden, and no reload follows.
    if (!_projectTileQueue.Return(projectTileBase))
        return;
    projectTileBase->SetTrigger(false);
    Engine::Transform* tf = projectTileBase->GetTransform();
    // Put back at the spawn point and made its child, so it travels with the unit until the next
    // throw. Without a spawn point it is hidden where it ended.
    if (Engine::Transform* spawn = _projectTileSpawnTF.Get()) {
        tf->SetPosition(spawn->Position());
        tf->SetRotation(spawn->Rotation());
        tf->SetParent(spawn, true);
    }
    projectTileBase->GetGameObject()->SetActive(false);
    if (!_isDespawnProjectTile)
        _projectTileQueue.Reload(_projectTileSpawnTF.Get(), 0.5f,
                                 Quarn::Tween::ETweenCurveType::Linear);
}

// A unit back in its pool takes no target: it would carry it into its
// next life.
void BasicThrowUnit::ProjectTileHit(IHitable* hitable, ProjectTileBase*) {
    // The damage comes from the status, so a hit without one is dropped.
    if (hitable == nullptr || !Status())
        return;
    if (GetGameObject()->ActiveInHierarchy())
        SetTarget(hitable);
    // Runs for an inactive unit too: a projectile still in flight deals its damage after its
    // thrower has left. The damage is the status value at impact and never critical, whatever
    // OnAttack was given.
    hitable->Hit(this, Status()->AttackDamage(), false);
}

}  // namespace Quarn::Units
