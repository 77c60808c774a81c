/*
 * Writes a unit's live stats: a full rewrite at spawn, then changes to the current health alone.
 */
#include "game/units/UnitStatus.h"

namespace Quarn::Units {

void UnitStatus::SetStatusData(Vexil::Mendro::EVFX attackType, int32_t health, float speed,
                               int32_t attackDamage, float attackRange, float attackDelay,
                               float attackStayTime, int32_t dropCoin) {
    _maxHealth = health;
    _health = health;
    _defaultHealth = static_cast<float>(health);
    _attackDamage = attackDamage;
    _defaultDamage = attackDamage;
    _attackType = attackType;
    _moveSpeed = speed;
    _attackRange = attackRange;
    _attackDelay = attackDelay;
    _attackStayTime = attackStayTime;
    _dropCoin = dropCoin;
}

bool UnitStatus::TakeDamage(int32_t hitDamage) {
    // Not held at 0: 10 health less a blow of 15 leaves -5, and healing counts up from there.
    _health -= hitDamage;
    return _health <= 0;
}

void UnitStatus::RecoveryHealth(int32_t value) {
    _health += value;
    // With a ceiling of 100, healing 95 by 10 gives 105 and is cut to 100.
    if (_health > _maxHealth)
        _health = _maxHealth;
}

}  // namespace Quarn::Units
