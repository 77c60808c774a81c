/*
 * Sorts ability objects into one list per moment, going by the interfaces each object implements
 * at run time, and merges whole sets. The lists hold shared pointers, so one object may sit in
 * several lists and in several sets.
 */
#include "game/units/ability/Ability.h"

namespace Quarn::Units {

bool Ability::Add(const std::shared_ptr<UnitAbility>& ability) {
    bool filed = false;
    // Four separate tests, not an else chain, so an object with two interfaces lands in two lists.
    // A null ability fails all four casts and gives false.
    if (auto attack = std::dynamic_pointer_cast<IAttackAbility>(ability)) {
        SetAttackAbility(attack);
        filed = true;
    }
    if (auto spawn = std::dynamic_pointer_cast<ISpawnAbility>(ability)) {
        SetSpawnAbility(spawn);
        filed = true;
    }
    if (auto hit = std::dynamic_pointer_cast<IHitAbility>(ability)) {
        SetHitAbility(hit);
        filed = true;
    }
    if (auto after = std::dynamic_pointer_cast<IAttackAfterAbility>(ability)) {
        SetAttackAfterAbility(after);
        filed = true;
    }
    return filed;
}

// Copies pointers, not abilities: a listener connected to an ability through one set also answers
// when the other set applies it.
void Ability::Append(const Ability& other) {
    _attackAbility.insert(_attackAbility.end(), other._attackAbility.begin(),
                          other._attackAbility.end());
    _hitAbility.insert(_hitAbility.end(), other._hitAbility.begin(), other._hitAbility.end());
    _spawnAbility.insert(_spawnAbility.end(), other._spawnAbility.begin(),
                         other._spawnAbility.end());
    _attackAfterAbility.insert(_attackAfterAbility.end(), other._attackAfterAbility.begin(),
                               other._attackAfterAbility.end());
}

bool Ability::Empty() const {
    return _attackAbility.empty() && _hitAbility.empty() && _spawnAbility.empty() &&
           _attackAfterAbility.empty();
}

}  // namespace Quarn::Units
