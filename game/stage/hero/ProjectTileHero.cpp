/*
 * Throws projectiles from a reusable queue. OnInit fills the queue and hooks GetProjectTile and
 * EndAttack to the strike parameter's events, through which a projectile is taken and handed back.
 * Hits take another path: each projectile holds a callback into ProjectTileHit, which deals the
 * damage. OnInit must run before OnAttack, which uses the strike created there.
 */
#include "game/stage/hero/ProjectTileHero.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/stage/hero/HeroFields.h"
#include "game/stage/hero/HeroProjectile.h"
#include "game/stage/hero/HeroStrikes.h"

namespace Quarn::Stage {

ZEMBRANT_REGISTER_COMPONENT(ProjectTileHero, "ProjectTileHero", ProjectTileHero::RegisterFields(r));

void ProjectTileHero::RegisterFields(Engine::ComponentRegistration<ProjectTileHero>& r) {
    RegisterHeroFields(r);
    r.Field("_projectTiles", &ProjectTileHero::_projectTiles);
    r.Field("_projectTileSpawnTF", &ProjectTileHero::_projectTileSpawnTF);
    r.Field("_height", &ProjectTileHero::_height);
}

void ProjectTileHero::OnInit() {
    auto parameter = std::make_unique<HeroRangedParameter>(
        &Status, OnAttackVFXEvent, _attackVfx, GetTransform(), GetTransform(),
        _projectTileSpawnTF.Get(), nullptr, 0.0f, PROJECTILE_SPEED);
    parameter->OnGetProjectTile.Add(this, &ProjectTileHero::GetProjectTile);
    parameter->OnEndAttack.Add(this, &ProjectTileHero::EndAttack);
    AttackParam = std::move(parameter);
    Attackable = std::make_unique<HeroRangedStrike>();
    // Emptied first so that a second OnInit does not queue the same projectile twice.
    _projectTileQueue.clear();
    for (const auto& entry : _projectTiles) {
        HeroProjectile* projectile = entry.Get();
        if (projectile == nullptr)
            continue;
        projectile->Init(Team(), [this](Quarn::Units::IHitable* hitable, HeroProjectile* thrown) {
            ProjectTileHit(hitable, thrown);
        });
        _projectTileQueue.emplace_back(projectile);
        projectile->GetGameObject()->SetActive(false);
    }
    if (Engine::Transform* spawn = _projectTileSpawnTF.Get())
        _defaultProjectTileScale = spawn->LocalScale();
}

void ProjectTileHero::OnAttack(int32_t damage) {
    // The search comes before the target is read; with no target there is neither strike nor
    // effect.
    SearchTarget();
    Quarn::Units::IHitable* target = TargetUnit();
    if (target == nullptr)
        return;
    Attackable->ExecuteAttack(this, target, AttackParam.get(), damage, false);
    if (Engine::Transform* at = target->Battleable()->TF_Transform())
        OnAttackVFXEvent.Invoke(_attackVfx, at->Position(), true);
}

// Entries whose projectile no longer exists are dropped for good, and null means the queue ran
// empty. The scale is set on each handout, so a change made during an earlier flight does not
// carry over.
HeroProjectile* ProjectTileHero::GetProjectTile() {
    while (!_projectTileQueue.empty()) {
        HeroProjectile* next = _projectTileQueue.front().Get();
        _projectTileQueue.pop_front();
        if (next == nullptr)
            continue;
        next->GetTransform()->SetLocalScale(_defaultProjectTileScale);
        next->GetGameObject()->SetActive(true);
        return next;
    }
    return nullptr;
}

void ProjectTileHero::EndAttack(HeroProjectile* projectile) {
    if (projectile == nullptr)
        return;
    _projectTileQueue.emplace_back(projectile);
    projectile->SetTrigger(false);
    Engine::Transform* tf = projectile->GetTransform();
    if (Engine::Transform* spawn = _projectTileSpawnTF.Get()) {
        tf->SetPosition(spawn->Position());
        tf->SetRotation(spawn->Rotation());
        tf->SetParent(spawn, true);
    }
    projectile->GetGameObject()->SetActive(false);
}

// Runs when a projectile reports a hit, which can be after the hero has died; then it deals
// nothing. The damage is the attack value at that moment, not the one given to OnAttack.
void ProjectTileHero::ProjectTileHit(Quarn::Units::IHitable* hitable, HeroProjectile*) {
    if (hitable == nullptr || State() == EState::Die)
        return;
    SetTarget(hitable);
    hitable->Hit(this, Status.AttackDamage(), false);
}

}  // namespace Quarn::Stage
