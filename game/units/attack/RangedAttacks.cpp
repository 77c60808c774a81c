/*
 * Turns an attack into a projectile flight: both attacks take a projectile from their parameter
 * object, place it at the weapon and hand a parabola tween a callback to run on arrival.
 * ExecuteAttack returns without waiting for the flight, so whatever the arrival needs travels in
 * the callback's captures. By then the owner or the projectile may be gone, so the callbacks hold
 * Refs and test them before they use the raw pointers captured beside them. EndAttack is the way a
 * taken projectile is given back.
 */
#include "game/units/attack/RangedAttacks.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/units/FighterRef.h"
#include "game/units/IBattleable.h"
#include "game/units/attack/AttackParameter.h"
#include "game/units/projectile/GroundProjectile.h"
#include "game/units/projectile/ProjectTileBase.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Units {

using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;

const int BasicRangedAttack::ANIM_PROJECTILE = Engine::Animator::StringToHash("is_on");

namespace {

// Places the projectile at the weapon, in world space, and shows it.
void Launch(Engine::Component& projectile, Engine::Transform* weapon) {
    Engine::Transform* tf = projectile.GetTransform();
    // Without a weapon transform the projectile starts from wherever it already is.
    if (weapon != nullptr)
        tf->SetPosition(weapon->Position());
    // Detached so that the weapon's later movement does not carry the projectile along; the world
    // position just set is kept.
    tf->SetParent(nullptr, true);
    projectile.GetGameObject()->SetActive(true);
}

// Null when there is no target or no fighter behind it, so callers need a single test for "nothing
// to aim at".
Engine::Transform* RootOf(IHitable* target) {
    IBattleable* battleable = target != nullptr ? target->Battleable() : nullptr;
    return battleable != nullptr ? battleable->TF_Transform() : nullptr;
}

}  // namespace

void BasicRangedAttack::ExecuteAttack(IBattleable* owner, IHitable* target,
                                      AttackParameter* parameter, int32_t damage, bool isCritical) {
    auto* p = dynamic_cast<BasicRangedAttackParameter*>(parameter);
    if (p == nullptr)
        return;
    ProjectTileBase* projectile = p->GetProjectTile();
    if (projectile == nullptr)
        return;
    projectile->ChangeColor();
    Launch(*projectile, p->WeaponTF);
    Engine::Transform* aim = RootOf(target);
    // The projectile has already been taken and shown, so it must be handed back here; no flight
    // will do it.
    if (aim == nullptr) {
        p->EndAttack(projectile);
        return;
    }
    // The owner's parameter lives as long as the owner's object; the target
    // is struck only in the life it had at launch.
    Engine::Ref<Engine::Component> ownerObject(dynamic_cast<Engine::Component*>(owner));
    Engine::Ref<ProjectTileBase> flying(projectile);
    FighterRef<IHitable> victim(target);
    Engine::Transform* tf = projectile->GetTransform();
    auto arrive = [ownerObject, flying, victim, owner, p, damage, isCritical] {
        ProjectTileBase* landed = flying.Get();
        if (ownerObject.Get() == nullptr || landed == nullptr)
            return;
        // Read before EndAttack, which takes the projectile back, so the answer does not depend on
        // what that call does to it.
        bool struck = landed->IsTrigger;
        p->EndAttack(landed);
        // The owner is tested again because EndAttack has run in between. A projectile that struck
        // on its way ends here, so one shot does not also hit the original target.
        if (struck || ownerObject.Get() == nullptr)
            return;
        if (IHitable* hitable = victim.Get())
            hitable->Hit(owner, damage, isCritical);
        // Hit may have cost the owner its object, and p lives only as long as that object, so the
        // owner test must stay to the left of p.
        if (ownerObject.Get() != nullptr && p->Animator != nullptr)
            p->Animator->SetBool(ANIM_PROJECTILE, true);
    };
    DoTween::DOMoveAlongParabola_SpeedBaseAsync(tf, tf->Position(), aim->Position(), p->Height,
                                                p->ProjectileSpeed, ETweenCurveType::Linear,
                                                std::move(arrive))
        .Forget();
    if (p->Animator != nullptr)
        p->Animator->SetBool(ANIM_PROJECTILE, true);
}

void ThrowAttack::ExecuteAttack(IBattleable* owner, IHitable* target, AttackParameter* parameter,
                                int32_t, bool) {
    auto* p = dynamic_cast<ThrowAttackParameter*>(parameter);
    // The target is checked before a projectile is taken, so a throw with nothing to aim at has
    // nothing to give back. The damage arguments are ignored: landing only calls EndAttack.
    Engine::Transform* aim = RootOf(target);
    if (p == nullptr || aim == nullptr)
        return;
    GroundProjectile* projectile = p->GetProjectTile();
    if (projectile == nullptr)
        return;
    Launch(*projectile, p->WeaponTF);
    Engine::Ref<Engine::Component> ownerObject(dynamic_cast<Engine::Component*>(owner));
    Engine::Ref<GroundProjectile> flying(projectile);
    Engine::Transform* tf = projectile->GetTransform();
    auto land = [ownerObject, flying, p] {
        // The owner vouches for p, so both Refs are tested before p is used.
        if (ownerObject.Get() != nullptr && flying.Get() != nullptr)
            p->EndAttack(flying.Get());
    };
    DoTween::DOMoveAlongParabola_SpeedBaseAsync(tf, tf->Position(), aim->Position(), p->Height,
                                                p->ProjectileSpeed, ETweenCurveType::Linear,
                                                std::move(land))
        .Forget();
}

}  // namespace Quarn::Units
