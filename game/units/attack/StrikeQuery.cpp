/*
 * Reduces the colliders of a physics query to a list of distinct enemy fighters. EnemiesInCircle
 * only runs the query; the filtering is all in EnemiesAmong, which can also take colliders
 * gathered in another way.
 */
#include "game/units/attack/StrikeQuery.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/units/IBattleable.h"
#include "presentation/pool/CacheCollider2D.h"

namespace Quarn::Units {

std::vector<Enemy> EnemiesAmong(const std::vector<Engine::Collider2D*>& colliders,
                                const IBattleable* owner, const IBattleable* excluded) {
    std::vector<Enemy> enemies;
    for (Engine::Collider2D* collider : colliders) {
        IBattleable* battleable =
            Quarn::Util::CacheCollider2D<IBattleable>::GetCollider2D(collider);
        // Colliders with no fighter behind them are skipped.
        if (battleable == nullptr || battleable == owner || battleable == excluded)
            continue;
        // Without an owner there is no team to compare, so fighters of every team pass.
        if (owner != nullptr && battleable->Team() == owner->Team())
            continue;
        // Colliders A-box, A-body, B-body give A, B: the first collider of a fighter fixes its
        // place in the list.
        bool seen = std::any_of(enemies.begin(), enemies.end(), [battleable](const Enemy& e) {
            return e.battleable == battleable;
        });
        // A fighter that is not an IHitable is still listed, so callers must test hitable before
        // striking.
        if (!seen)
            enemies.push_back({battleable, dynamic_cast<IHitable*>(battleable)});
    }
    return enemies;
}

std::vector<Enemy> EnemiesInCircle(Engine::Vector2 center, float radius, const IBattleable* owner,
                                   const IBattleable* excluded) {
    return EnemiesAmong(Engine::Physics2D::OverlapCircleAll(center, radius), owner, excluded);
}

}  // namespace Quarn::Units
