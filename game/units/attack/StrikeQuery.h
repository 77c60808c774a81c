#pragma once
// The enemies a physics query found, each once: a fighter carries several
// colliders (its sensing box, its body), and a strike must land on it once
// however many of them the query returned.
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Collider2D;
}

namespace Quarn::Units {

class IBattleable;
class IHitable;

struct Enemy {
    IBattleable* battleable;
    // Null for a fighter that cannot be hit.
    IHitable* hitable;
};

// The distinct fighters behind the colliders, in the order returned, that
// are neither `owner` nor of its team (nor `excluded`).
std::vector<Enemy> EnemiesAmong(const std::vector<Engine::Collider2D*>& colliders,
                                const IBattleable* owner, const IBattleable* excluded = nullptr);
// The enemies of `owner` whose colliders overlap the circle.
std::vector<Enemy> EnemiesInCircle(Engine::Vector2 center, float radius, const IBattleable* owner,
                                   const IBattleable* excluded = nullptr);

}  // namespace Quarn::Units
