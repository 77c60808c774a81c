#pragma once
// How a fighter lands its blows: one strategy object and one parameter
// object per fighter, made at its first initialisation and kept for its
// pooled life. The strategy decides who is hit and calls Hit on each.
#include <cstdint>

namespace Quarn::Units {

class AttackParameter;
class IBattleable;
class IHitable;

class IAttackable {
public:
    virtual ~IAttackable() = default;
    virtual void ExecuteAttack(IBattleable* owner, IHitable* target, AttackParameter* parameter,
                               int32_t damage, bool isCritical) = 0;
};

}  // namespace Quarn::Units
