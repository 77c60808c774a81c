/*
 * Wires abilities to their carrier, with one static function per kind of list. Connect before the
 * abilities are applied, because applying one only raises its event and the effect itself lies in
 * the handler.
 */
#pragma once
// Connects each ability's event to the carrier's effect handler, by the
// ability's class.
#include <functional>
#include <memory>
#include <vector>

#include "game/units/ability/Abilities.h"

namespace Quarn::Units {

class AbilityHelper {
public:
    static void InitSpawnEvents(const std::vector<std::shared_ptr<ISpawnAbility>>& spawnAbilities,
                                const std::function<void()>& onHide);
    // An empty handler is allowed and leaves that class unconnected. The others receive the
    // ability itself, so they can read its values, such as Force or SlowTime.
    static void InitAttackEvents(
        const std::vector<std::shared_ptr<IAttackAbility>>& attackAbilities,
        const std::function<void(Charging*)>& onCharge,
        const std::function<void(SlowDeBuff*)>& onSlow,
        const std::function<void(HeadShot*)>& onHeadshot,
        const std::function<void(AreaAttack*)>& onAreaAttack);
    static void InitAfterAttackEvents(
        const std::vector<std::shared_ptr<IAttackAfterAbility>>& attackAfterAbilities,
        const std::function<void(DoubleAttack*)>& onDoubleAttack);
};

}  // namespace Quarn::Units
