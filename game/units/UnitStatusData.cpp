/*
 * Stores the fixed stats of a table row, either all at once on construction or in part through a
 * later update.
 */
#include "game/units/UnitStatusData.h"

namespace Quarn::Units {

UnitStatusData::UnitStatusData(Vexil::Mendro::EVFX attackVFX, Vexil::Mendro::ESFX attackSFX,
                               int32_t health, float speed, int32_t attackDamage, float attackRange,
                               float attackRadius, float attackDelay, float attackStayTime)
    : _attackVFX(attackVFX),
      _attackSFX(attackSFX),
      _health(health),
      _speed(speed),
      _attackDamage(attackDamage),
      _attackRange(attackRange),
      _attackRadius(attackRadius),
      _attackDelay(attackDelay),
      _attackStayTime(attackStayTime) {}

// The effect, the sound and the area radius are not among the parameters and keep their
// constructed values; a change to one of those needs a new record.
void UnitStatusData::UpdateStatus(int32_t health, float speed, int32_t attackDamage,
                                  float attackRange, float attackDelay, float attackStayTime) {
    _health = health;
    _speed = speed;
    _attackDamage = attackDamage;
    _attackRange = attackRange;
    _attackDelay = attackDelay;
    _attackStayTime = attackStayTime;
}

}  // namespace Quarn::Units
