/*
 * Both strategies cast the parameter to their own class and pass its transform and radius to one
 * shared circle strike. A null parameter, or one of another class, strikes nobody.
 */
#include "game/units/attack/AoeAttacks.h"

#include "engine/scene/Transform.h"
#include "game/units/IBattleable.h"
#include "game/units/attack/AttackParameter.h"
#include "game/units/attack/StrikeQuery.h"

namespace Quarn::Units {

namespace {

void StrikeCircle(IBattleable* owner, Engine::Transform* centreTransform, float radius,
                  int32_t damage, bool isCritical) {
    if (owner == nullptr || centreTransform == nullptr)
        return;
    // Taken once, so the circle stays put even if a blow moves the owner.
    Engine::Vector3 centre = centreTransform->Position();
    for (const Enemy& enemy : EnemiesInCircle(Engine::Vector2(centre.x, centre.y), radius, owner)) {
        Engine::Transform* root = enemy.battleable->TF_Transform();
        // The query was given only x and y; this test adds depth and measures to the root. With
        // centre (0,0,0) and radius 5, a root at (3,4,0) is struck, while one at (3,4,1), about
        // 5.1 away, is skipped.
        if (root == nullptr || Engine::Vector3::Distance(centre, root->Position()) > radius)
            continue;
        if (enemy.hitable != nullptr)
            enemy.hitable->Hit(owner, damage, isCritical);
    }
}

}  // namespace

void TargetCenteredMeleeAoeAttack::ExecuteAttack(IBattleable* owner, IHitable*,
                                                 AttackParameter* parameter, int32_t damage,
                                                 bool isCritical) {
    auto* p = dynamic_cast<TargetCenteredAoeParameter*>(parameter);
    if (p != nullptr)
        StrikeCircle(owner, p->OwnerTransform, p->AttackRangeSize, damage, isCritical);
}

void SelfCenteredMeleeAoeAttack::ExecuteAttack(IBattleable* owner, IHitable*,
                                               AttackParameter* parameter, int32_t damage,
                                               bool isCritical) {
    auto* p = dynamic_cast<SelfCenterAoeParameter*>(parameter);
    if (p != nullptr)
        StrikeCircle(owner, p->OwnerTransform, p->AttackRadius, damage, isCritical);
}

}  // namespace Quarn::Units
