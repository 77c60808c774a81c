#pragma once
// Passive abilities of units and heroes, by the moment they act: on attack,
// when hit, on spawn and after an attack. An ability object derives from
// UnitAbility and from the interfaces of every moment it acts at.
#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace Quarn::Units {

class IBattleable;

class UnitAbility {
public:
    virtual ~UnitAbility() = default;
};

class IAttackAbility {
public:
    virtual ~IAttackAbility() = default;
    // Raised when the ability takes effect; the carrier's effect handler
    // listens.
    Engine::Event<void()> OnAttack;
    virtual void Init() = 0;
    virtual void Release() = 0;
    virtual void Apply() = 0;
};

class IHitAbility {
public:
    virtual ~IHitAbility() = default;
    virtual void Apply(IBattleable* target) = 0;
    virtual void Release() = 0;
    // True when the blow of this attacker is avoided.
    virtual bool IsAvoid(IBattleable* target) = 0;
};

class ISpawnAbility {
public:
    virtual ~ISpawnAbility() = default;
    virtual void Apply() = 0;
};

class IAttackAfterAbility {
public:
    virtual ~IAttackAfterAbility() = default;
    virtual void Apply() = 0;
};

class IAbility {
public:
    virtual ~IAbility() = default;
    virtual const std::vector<std::shared_ptr<IAttackAbility>>& AttackAbility() const = 0;
    virtual const std::vector<std::shared_ptr<IHitAbility>>& HitAbility() const = 0;
    virtual const std::vector<std::shared_ptr<ISpawnAbility>>& SpawnAbility() const = 0;
    virtual const std::vector<std::shared_ptr<IAttackAfterAbility>>& AttackAfterAbility() const = 0;
};

}  // namespace Quarn::Units
