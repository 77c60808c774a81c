/*
 * Delivers a circle strike, which hits at once, and a throw, whose damage waits for the projectile
 * to arrive. Each casts the parameter to its own type and does nothing if it is of another kind. A
 * throw takes a projectile through GetProjectTile and gives it back through EndAttack. Damage on
 * contact is left to the projectile's own handler, and the arrival step checks IsTrigger so that
 * one flight does not strike twice.
 */
#include "game/stage/hero/HeroStrikes.h"

#include <algorithm>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/stage/hero/HeroProjectile.h"
#include "game/units/FighterRef.h"
#include "game/units/IBattleable.h"
#include "presentation/pool/CacheCollider2D.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Stage {

using Quarn::Units::FighterRef;
using Quarn::Units::IBattleable;
using Quarn::Units::IHitable;

void HeroCircleStrike::ExecuteAttack(IBattleable* owner, IHitable*,
                                     Quarn::Units::AttackParameter* parameter, int32_t damage,
                                     bool isCritical) {
    auto* circle = dynamic_cast<HeroCircleParameter*>(parameter);
    Engine::Transform* centreTF = circle != nullptr ? circle->OwnerTransform.Get() : nullptr;
    if (owner == nullptr || centreTF == nullptr)
        return;
    Engine::Vector3 centre = centreTF->Position();
    float radius = circle->AttackRadius;
    std::vector<IBattleable*> struck;
    for (Engine::Collider2D* collider :
         Engine::Physics2D::OverlapCircleAll(Engine::Vector2(centre.x, centre.y), radius)) {
        auto* victim = Quarn::Util::CacheCollider2D<IBattleable>::GetCollider2D(collider);
        if (victim == nullptr || victim == owner || victim->Team() == owner->Team())
            continue;
        // A victim with several colliders is struck once.
        if (std::find(struck.begin(), struck.end(), victim) != struck.end())
            continue;
        Engine::Transform* root = victim->TF_Transform();
        // The overlap query finds colliders, but the rule is about the root: with a radius of 3, a
        // victim whose collider reaches in to 2.9 while its root stands at 3.4 is passed over.
        if (root == nullptr || Engine::Vector3::Distance(centre, root->Position()) > radius)
            continue;
        auto* hitable = dynamic_cast<IHitable*>(victim);
        if (hitable == nullptr)
            continue;
        struck.push_back(victim);
        hitable->Hit(owner, damage, isCritical);
    }
}

void HeroRangedStrike::ExecuteAttack(IBattleable* owner, IHitable* target,
                                     Quarn::Units::AttackParameter* parameter, int32_t damage,
                                     bool isCritical) {
    auto* ranged = dynamic_cast<HeroRangedParameter*>(parameter);
    if (ranged == nullptr || owner == nullptr)
        return;
    HeroProjectile* projectile = ranged->GetProjectTile();
    // With no projectile to be had, the throw is dropped without damage.
    if (projectile == nullptr)
        return;
    projectile->ChangeColor();
    Engine::Transform* tf = projectile->GetTransform();
    if (Engine::Transform* weapon = ranged->WeaponTF.Get())
        tf->SetPosition(weapon->Position());
    // Off the thrower, so it flies in world space, but still on the stage, so
    // it goes with the stage.
    Engine::Transform* root = owner->TF_Transform();
    tf->SetParent(root != nullptr ? root->Parent() : nullptr, true);
    // Switched on only after it has been placed, so its trigger touches nothing at the spot where
    // it lay before.
    projectile->GetGameObject()->SetActive(true);
    IBattleable* victim = target != nullptr ? target->Battleable() : nullptr;
    if (victim == nullptr || victim->TF_Transform() == nullptr) {
        // The projectile has already been taken, so it must be handed back even though there is
        // nowhere to throw it.
        ranged->EndAttack(projectile);
        return;
    }
    // The flight outlasts this call, and either fighter may be gone by its end. The references are
    // looked up again on arrival, and ranged, a plain pointer, is used only once the thrower has
    // been found.
    FighterRef<IHitable> aimed(target);
    FighterRef<IBattleable> shooter(owner);
    Vexil::Mendro::ECampTeam aimedTeam = victim->Team();
    Engine::Ref<HeroProjectile> thrown(projectile);
    auto arrive = [ranged, aimed, shooter, aimedTeam, thrown, damage, isCritical] {
        HeroProjectile* landed = thrown.Get();
        IBattleable* thrower = shooter.Get();
        if (landed == nullptr || thrower == nullptr)
            return;
        // Read before EndAttack, which hands the projectile back and may let its flag be cleared
        // for the next flight.
        bool struckOnContact = landed->IsTrigger();
        ranged->EndAttack(landed);
        IHitable* still = aimed.Get();
        // A target whose team is no longer the one it had at launch is spared.
        if (!struckOnContact && still != nullptr && still->Battleable()->Team() == aimedTeam)
            still->Hit(thrower, damage, isCritical);
    };
    // The end point is read once, at launch, so a target that walks on is not followed. The
    // projectile's own token ends the flight if it is destroyed.
    Quarn::Tween::DoTween::DOMoveAlongParabola_SpeedBaseAsync(
        tf, tf->Position(), victim->TF_Transform()->Position(), ranged->Height,
        ranged->ProjectileSpeed, Quarn::Tween::ETweenCurveType::Linear, arrive,
        projectile->DestroyCancellationToken())
        .Forget();
    if (Engine::Animator* animator = ranged->Animator.Get())
        animator->SetBool(ANIM_PROJECTILE, true);
}

}  // namespace Quarn::Stage
