#pragma once
// The fixed stats of one unit-table row. Every value is read-only to others;
// only the record itself writes them.
#include <cstdint>

#include "framework/data/TableEnums.h"

namespace Quarn::Units {

class UnitStatusData {
public:
    UnitStatusData() = default;
    UnitStatusData(Vexil::Mendro::EVFX attackVFX, Vexil::Mendro::ESFX attackSFX, int32_t health,
                   float speed, int32_t attackDamage, float attackRange, float attackRadius,
                   float attackDelay, float attackStayTime);
    virtual ~UnitStatusData() = default;

    Vexil::Mendro::EVFX AttackVFX() const { return _attackVFX; }
    Vexil::Mendro::ESFX AttackSFX() const { return _attackSFX; }
    int32_t Health() const { return _health; }
    float Speed() const { return _speed; }
    int32_t AttackDamage() const { return _attackDamage; }
    float AttackRange() const { return _attackRange; }
    // Radius of area blows; the row cache always passes 0.
    float AttackRadius() const { return _attackRadius; }
    // Never set.
    int32_t MaxHitCount() const { return _maxHitCount; }
    float AttackDelay() const { return _attackDelay; }
    float AttackStayTime() const { return _attackStayTime; }

    void UpdateStatus(int32_t health, float speed, int32_t attackDamage, float attackRange,
                      float attackDelay, float attackStayTime);

private:
    Vexil::Mendro::EVFX _attackVFX = Vexil::Mendro::EVFX::None;
    Vexil::Mendro::ESFX _attackSFX = Vexil::Mendro::ESFX::ButtonClick;
    int32_t _health = 0;
    float _speed = 0;
    int32_t _attackDamage = 0;
    float _attackRange = 0;
    float _attackRadius = 0;
    int32_t _maxHitCount = 0;
    float _attackDelay = 0;
    float _attackStayTime = 0;
};

}  // namespace Quarn::Units
