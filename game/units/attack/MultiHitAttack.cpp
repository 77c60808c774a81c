/*
 * Starts a repeating strike as a routine on the owner and keeps its handle and cancellation source
 * in the parameter. Each round gathers candidates with a widened box query, then strikes those
 * whose aim point lies in the real collider. Cancellation is checked between rounds and between
 * blows, because a blow may itself end the sweep.
 */
#include "game/units/attack/MultiHitAttack.h"

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/units/IBattleable.h"
#include "game/units/UnitStatus.h"
#include "game/units/attack/AttackParameter.h"
#include "game/units/attack/StrikeQuery.h"

namespace Quarn::Units {

void MultiHitAttack::ExecuteAttack(IBattleable* owner, IHitable*, AttackParameter* parameter,
                                   int32_t, bool) {
    auto* p = dynamic_cast<MultiAttackParameter*>(parameter);
    // The routine needs a component to run on, so an owner that is not one starts no sweep. A null
    // owner also gives null here.
    auto* host = dynamic_cast<Engine::Component*>(owner);
    if (p == nullptr || host == nullptr || p->Collider == nullptr || p->Status == nullptr)
        return;
    // Must come before the new source and handle are stored: overwriting them would leave the old
    // routine running with nothing left to stop it.
    p->CancelAttack();
    p->CtsAttack = std::make_unique<Engine::CancellationTokenSource>();
    p->Sweep = host->StartCoroutine(Sweep(owner, p, p->CtsAttack->Token()));
}

// A wait of zero or less still lasts a frame: routines resume at the
// earliest on the next one.
Engine::Routine MultiHitAttack::Sweep(IBattleable* owner, MultiAttackParameter* parameter,
                                      Engine::CancellationToken token) {
    // Each sweep watches the token it was started with, so the fresh source of a later sweep
    // cannot keep an older one going.
    while (!token.IsCancellationRequested()) {
        SweepOnce(owner, *parameter, token);
        if (token.IsCancellationRequested())
            co_return;
        co_yield Engine::WaitForSeconds{parameter->AttackDuration};
    }
}

void MultiHitAttack::SweepOnce(IBattleable* owner, MultiAttackParameter& parameter,
                               const Engine::CancellationToken& token) {
    Engine::Transform* root = owner->TF_Transform();
    Engine::BoxCollider2D* box = parameter.Collider;
    // Skips this round only; the sweep goes on and tries again after the wait.
    if (root == nullptr)
        return;
    Engine::Vector3 p = root->Position();
    Engine::Vector2 centre(p.x, p.y);
    // Half as wide again as the collider, so this only collects candidates: a box of 2 by 1 is
    // queried as 3 by 1. OverlapPoint below decides against the true shape.
    Engine::Vector2 size(box->size.x * 1.5f, box->size.y);
    // fmod keeps the sign, so negative angles get a full turn added: -30 becomes 330, and 725
    // becomes 5.
    float angle = std::fmod(box->GetTransform()->EulerAngles().z, 360.0f);
    if (angle < 0.0f)
        angle += 360.0f;
    parameter.Gizmo->OffsetPosition = Engine::Vector3(centre.x, centre.y, p.z);
    parameter.Gizmo->Size = size;
    auto enemies = EnemiesAmong(Engine::Physics2D::OverlapBoxAll(centre, size, angle), owner);
    // Every type other than Melee is treated as Projectile, and so is measured at the target's
    // root.
    auto attackerType = owner->BattleableType() == EBattleableType::Melee
                            ? Vexil::Mendro::EAttackType::Melee
                            : Vexil::Mendro::EAttackType::Projectile;
    for (const Enemy& enemy : enemies) {
        if (token.IsCancellationRequested())
            return;
        if (enemy.hitable == nullptr)
            continue;
        Engine::Transform* aim = attackerType == Vexil::Mendro::EAttackType::Melee
                                     ? enemy.battleable->HitArea()
                                     : enemy.battleable->TF_Transform();
        if (aim == nullptr)
            continue;
        Engine::Vector3 at = aim->Position();
        // Damage is read from the live stats for each enemy, so a change during a sweep counts
        // from the next blow. The damage passed to ExecuteAttack is not used.
        if (box->OverlapPoint(Engine::Vector2(at.x, at.y)))
            enemy.hitable->Hit(owner, parameter.Status->AttackDamage(), false);
    }
}

}  // namespace Quarn::Units
