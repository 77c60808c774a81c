#pragma once
// The six states of a battle unit. The unit asks for each change;
// the controller ignores a change to the state the unit is in.
#include <string>

#include "engine/core/Math.h"
#include "engine/task/Routine.h"
#include "game/units/fsm/IState.h"
#include "game/units/fsm/StateBase.h"

namespace Quarn::Units {
class StandardUnit;
class UnitBase;
}  // namespace Quarn::Units

namespace Quarn::FSM::AI {

using Quarn::Units::StandardUnit;
using Quarn::Units::UnitAgent;
using Quarn::Units::UnitBase;

// Stands where it is.
class IdleState : public StateBase<UnitBase> {
public:
    using StateBase::StateBase;
    void Enter() override;
    void Execute() override {}
    void Exit() override {}
    void OnUpdate() override {}
};

// Walks to the unit's destination and stands once there.
class MoveState : public StateBase<StandardUnit>, public IState<UnitBase> {
public:
    using StateBase::StateBase;
    void Enter() override;
    void Execute() override {}
    void Exit() override;
    void Update() override { OnUpdate(); }
    void OnUpdate() override;

private:
    Engine::Vector3 _groupCenter;
    float _groupRadius = 0.0f;
};

// Chases the target into range and swings at it once per attack delay,
// counted from each end of swing. A swing runs three watchers on the attack
// animation: at 0.9 of the sink point the blow is pending, at the sink point
// it lands (unless the target got beyond 1.5 × range), at the end the swing
// is over.
class BattleState : public StateBase<StandardUnit>, public IState<UnitBase> {
public:
    BattleState(StandardUnit* owner, UnitAgent* agent, float attackSink)
        : StateBase(owner, agent), _attackSink(attackSink) {}
    void Enter() override;
    void Execute() override;
    void Exit() override;
    void Update() override { OnUpdate(); }
    void OnUpdate() override;

    bool IsSwinging() const { return static_cast<bool>(_coAttack); }
    float AttackDuration() const { return _attackDuration; }

private:
    float DistanceToAim() const;
    void Blow();
    void EndOfSwing();
    void StopWatchers();

    float _attackSink;
    float _attackRange = 0.0f;
    float _attackDelay = 0.0f;
    float _attackDuration = 0.0f;
    Engine::RoutineHandle _coAttack;
    Engine::RoutineHandle _coAttacking;
    Engine::RoutineHandle _coEndOfSwing;
};

// Falls; the blow that killed the unit takes it off the field the same frame.
class DieState : public StateBase<StandardUnit>, public IState<UnitBase> {
public:
    using StateBase::StateBase;
    void Enter() override;
    void Execute() override {}
    void Exit() override {}
    void Update() override { OnUpdate(); }
    void OnUpdate() override {}
};

// Stands still until something changes its state.
class PauseState : public StateBase<UnitBase> {
public:
    PauseState(StandardUnit* owner, UnitAgent* agent);
    void Enter() override;
    void Execute() override {}
    void Exit() override;
    void OnUpdate() override {}
};

// Registered by every kind but entered by nothing: walks into the attack
// camp's area and toward its centre.
class AttackCampState : public StateBase<StandardUnit>, public IState<UnitBase> {
public:
    static constexpr float CAMP_DISTANCE = 1.5f;
    static constexpr float CAMP_AREA = 3.0f;

    using StateBase::StateBase;
    void Enter() override;
    void Execute() override;
    void Exit() override;
    void Update() override { OnUpdate(); }
    void OnUpdate() override;
};

}  // namespace Quarn::FSM::AI
