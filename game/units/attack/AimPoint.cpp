/*
 * Chooses which transform of a target counts for an attacker's type and measures the distance to
 * it.
 */
#include "game/units/attack/AimPoint.h"

#include <limits>

#include "engine/scene/Transform.h"
#include "game/units/IBattleable.h"

namespace Quarn::Units {

Engine::Transform* AimTransform(Vexil::Mendro::EAttackType attackerType,
                                const IBattleable& target) {
    return attackerType == Vexil::Mendro::EAttackType::Melee ? target.HitArea()
                                                             : target.TF_Transform();
}

float AimDistance(Engine::Vector3 from, Vexil::Mendro::EAttackType attackerType,
                  const IBattleable& target) {
    Engine::Transform* aim = AimTransform(attackerType, target);
    // The largest float lets callers use a plain range comparison: a target without an aim point
    // is farther than any ordinary range and so is not struck.
    if (aim == nullptr)
        return std::numeric_limits<float>::max();
    return Engine::Vector3::Distance(from, aim->Position());
}

}  // namespace Quarn::Units
