/*
 * Subscribes a carrier's handlers to the events of its abilities, picking the abilities by their
 * concrete class. Nothing here looks for an earlier subscription, so each list should be connected
 * once per carrier.
 */
#include "game/units/ability/AbilityHelper.h"

namespace Quarn::Units {

namespace {

// A only needs an event named OnAttack: the attack abilities inherit theirs, while DoubleAttack
// declares its own.
template <class A, class List, class Handler>
void Connect(const List& abilities, const Handler& handler) {
    if (!handler)
        return;
    for (const auto& ability : abilities) {
        // The handler is copied because the listener outlives this call. The raw pointer is
        // enough, as the listener is stored in that ability's own event; a shared pointer there
        // would keep the ability alive through itself.
        if (auto* typed = dynamic_cast<A*>(ability.get()))
            typed->OnAttack.Add([handler, typed] { handler(typed); });
    }
}

}  // namespace

void AbilityHelper::InitSpawnEvents(const std::vector<std::shared_ptr<ISpawnAbility>>& abilities,
                                    const std::function<void()>& onHide) {
    if (!onHide)
        return;
    for (const auto& ability : abilities) {
        if (auto* hide = dynamic_cast<Hide*>(ability.get()))
            hide->OnHide.Add([onHide] { onHide(); });
    }
}

void AbilityHelper::InitAttackEvents(const std::vector<std::shared_ptr<IAttackAbility>>& abilities,
                                     const std::function<void(Charging*)>& onCharge,
                                     const std::function<void(SlowDeBuff*)>& onSlow,
                                     const std::function<void(HeadShot*)>& onHeadshot,
                                     const std::function<void(AreaAttack*)>& onAreaAttack) {
    // Each call walks the whole list and picks out its own class; an ability of another class gets
    // no listener.
    Connect<Charging>(abilities, onCharge);
    Connect<SlowDeBuff>(abilities, onSlow);
    Connect<HeadShot>(abilities, onHeadshot);
    Connect<AreaAttack>(abilities, onAreaAttack);
}

void AbilityHelper::InitAfterAttackEvents(
    const std::vector<std::shared_ptr<IAttackAfterAbility>>& abilities,
    const std::function<void(DoubleAttack*)>& onDoubleAttack) {
    Connect<DoubleAttack>(abilities, onDoubleAttack);
}

}  // namespace Quarn::Units
