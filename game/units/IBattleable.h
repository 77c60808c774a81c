#pragma once
// What can be fought and what can be hit: every unit, and the camp heroes,
// whom units treat as targets of type Nexus.
#include <cstdint>

#include "framework/data/TableEnums.h"
#include "game/units/EBattleableType.h"
#include "game/units/fsm/EState.h"

namespace Engine {
class Transform;
}

namespace Quarn::Units {

class IHitable;

class IBattleable {
public:
    virtual ~IBattleable() = default;
    virtual Vexil::Mendro::EAttackType AttackType() const = 0;
    virtual EBattleableType BattleableType() const = 0;
    virtual Vexil::Mendro::ECampTeam Team() const = 0;
    virtual Quarn::FSM::EState State() const = 0;
    // The point melee blows aim at.
    virtual Engine::Transform* HitArea() const = 0;
    // The root transform.
    virtual Engine::Transform* TF_Transform() const = 0;
    virtual void SetTarget(IHitable* target) = 0;
    // Counts a pooled fighter's lives: raised at every spawn, so whoever
    // noted the fighter in an earlier life can tell that note is stale. A
    // fighter that is never pooled keeps 0.
    virtual uint32_t SpawnId() const { return 0; }
};

class IHitable {
public:
    virtual ~IHitable() = default;
    virtual IBattleable* Battleable() = 0;
    virtual int32_t Health() const = 0;
    // True when the blow killed.
    virtual bool Hit(IBattleable* battleable, int32_t damage, bool isCritical) = 0;
};

}  // namespace Quarn::Units
