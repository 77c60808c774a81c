#pragma once
// The unit profile of one unit kind and class: the fixed view of its
// unit-table row, built once after the tables load and shared read-only.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/TableEnums.h"
#include "game/units/UnitStatusData.h"

namespace Quarn::Units {

class StandardUnitInfo : public UnitStatusData {
public:
    StandardUnitInfo(Vexil::Mendro::EVFX attackVFX, Vexil::Mendro::ESFX attackSFX, int32_t health,
                     float speed, int32_t attackDamage, float attackRange, float attackRadius,
                     float attackDelay, float attackStayTime, int32_t id, std::string name,
                     std::vector<int32_t> abilityIds, Vexil::Mendro::EUnit unit,
                     Vexil::Mendro::EClass tier, int32_t cost, Vexil::Mendro::ECurrency currency,
                     int32_t buyPrice, int32_t dropCoin);

    int32_t ID() const { return _id; }
    // A translation key; every display translates it.
    const std::string& Name() const { return _name; }
    Vexil::Mendro::EUnit Unit() const { return _unit; }
    // The class of the row (Normal, Elite, Boss).
    Vexil::Mendro::EClass Tier() const { return _tier; }
    // IDs of the unit's own ability rows.
    const std::vector<int32_t>& AbilityIds() const { return _abilityIds; }
    // Food to create the unit in a stage.
    int32_t Cost() const { return _cost; }
    Vexil::Mendro::ECurrency BuyCurrency() const { return _buyCurrency; }
    int32_t BuyPrice() const { return _buyPrice; }
    // Coins a killed Zombie unit drops before bonuses.
    int32_t DropCoin() const { return _dropCoin; }

private:
    int32_t _id;
    std::string _name;
    Vexil::Mendro::EUnit _unit;
    Vexil::Mendro::EClass _tier;
    std::vector<int32_t> _abilityIds;
    int32_t _cost;
    Vexil::Mendro::ECurrency _buyCurrency;
    int32_t _buyPrice;
    int32_t _dropCoin;
};

}  // namespace Quarn::Units
