#pragma once
// The point of a fighter that another one measures to: its hit area for a
// melee attacker, its root for any other.
#include "engine/core/Math.h"
#include "framework/data/TableEnums.h"

namespace Engine {
class Transform;
}

namespace Quarn::Units {

class IBattleable;

// The transform aimed at; null when the fighter has none.
Engine::Transform* AimTransform(Vexil::Mendro::EAttackType attackerType, const IBattleable& target);
// The 3D distance from `from` to the aimed point, or the largest float when
// there is none.
float AimDistance(Engine::Vector3 from, Vexil::Mendro::EAttackType attackerType,
                  const IBattleable& target);

}  // namespace Quarn::Units
