/*
 * Fills the fixed profile from one row's values: the combat figures go up to the UnitStatusData
 * base, while identity, price and drop figures stay in this class.
 */
#include "game/units/StandardUnitInfo.h"

#include <utility>

namespace Quarn::Units {

// Takes name and abilityIds by value and moves them in, so a caller can hand over temporaries
// without a copy. The id, cost, buyPrice and dropCoin parameters share one type, so swapped
// arguments still compile.
StandardUnitInfo::StandardUnitInfo(Vexil::Mendro::EVFX attackVFX, Vexil::Mendro::ESFX attackSFX,
                                   int32_t health, float speed, int32_t attackDamage,
                                   float attackRange, float attackRadius, float attackDelay,
                                   float attackStayTime, int32_t id, std::string name,
                                   std::vector<int32_t> abilityIds, Vexil::Mendro::EUnit unit,
                                   Vexil::Mendro::EClass tier, int32_t cost,
                                   Vexil::Mendro::ECurrency currency, int32_t buyPrice,
                                   int32_t dropCoin)
    : UnitStatusData(attackVFX, attackSFX, health, speed, attackDamage, attackRange, attackRadius,
                     attackDelay, attackStayTime),
      _id(id),
      _name(std::move(name)),
      _unit(unit),
      _tier(tier),
      _abilityIds(std::move(abilityIds)),
      _cost(cost),
      _buyCurrency(currency),
      _buyPrice(buyPrice),
      _dropCoin(dropCoin) {}

}  // namespace Quarn::Units
