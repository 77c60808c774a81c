#pragma once
// The live stats of one unit or camp hero: rewritten at every spawn from the
// unit's row and its team's bonuses, lowered by blows and raised by healing.
// Anyone reads them; only the operations below write them.
#include <cstdint>

#include "framework/data/TableEnums.h"

namespace Quarn::Units {

class UnitStatus {
public:
    // Health and damage become both the current and the default values.
    void SetStatusData(Vexil::Mendro::EVFX attackType, int32_t health, float speed,
                       int32_t attackDamage, float attackRange, float attackDelay,
                       float attackStayTime, int32_t dropCoin);
    // Health may go below 0; true when it is now 0 or less.
    bool TakeDamage(int32_t hitDamage);
    // Adds to health, never above the ceiling (a value above it comes down).
    void RecoveryHealth(int32_t value);
    bool IsDeath() const { return _health <= 0; }
    void Release() {}

    float DefaultHealth() const { return _defaultHealth; }
    int32_t DefaultDamage() const { return _defaultDamage; }
    // Despite its name, the blow's particle effect.
    Vexil::Mendro::EVFX AttackType() const { return _attackType; }
    int32_t MaxHealth() const { return _maxHealth; }
    int32_t Health() const { return _health; }
    float MoveSpeed() const { return _moveSpeed; }
    int32_t AttackDamage() const { return _attackDamage; }
    float AttackRange() const { return _attackRange; }
    float AttackDelay() const { return _attackDelay; }
    // How long an area attack keeps striking (read by the area-damage kind).
    float AttackStayTime() const { return _attackStayTime; }
    // Coins a unit drops on death; a hero's diamonds.
    int32_t DropCoin() const { return _dropCoin; }

private:
    float _defaultHealth = 0.0f;
    int32_t _defaultDamage = 0;
    Vexil::Mendro::EVFX _attackType = Vexil::Mendro::EVFX::None;
    int32_t _maxHealth = 0;
    int32_t _health = 0;
    float _moveSpeed = 0.0f;
    int32_t _attackDamage = 0;
    float _attackRange = 0.0f;
    float _attackDelay = 0.0f;
    float _attackStayTime = 0.0f;
    int32_t _dropCoin = 0;
};

}  // namespace Quarn::Units
