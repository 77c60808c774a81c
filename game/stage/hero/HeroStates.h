#pragma once
// The four states of a camp hero. Idle and Die do nothing; Move walks to the
// hero's destination; Battle stands (or, for a walking hero, closes in) and
// strikes in time with the attack animation, the first blow at once and each
// later one a full attack delay after the end of the previous swing.
#include "engine/task/Routine.h"
#include "game/units/fsm/StateBase.h"

namespace Quarn::Stage {

class CampHero;

class HeroIdle : public Quarn::FSM::StateBase<CampHero> {
public:
    using StateBase::StateBase;
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    void OnUpdate() override {}
};

class HeroDie : public Quarn::FSM::StateBase<CampHero> {
public:
    using StateBase::StateBase;
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    void OnUpdate() override {}
};

class HeroMove : public Quarn::FSM::StateBase<CampHero> {
public:
    using StateBase::StateBase;
    void Enter() override;
    void Execute() override {}
    void Exit() override;
    void OnUpdate() override;
};

class HeroBattleState : public Quarn::FSM::StateBase<CampHero> {
public:
    HeroBattleState(CampHero* owner, Quarn::Units::UnitAgent* agent, float attackSink)
        : StateBase(owner, agent), _attackSink(attackSink) {}

    void Enter() override;
    // Starts a blow when the target stands within reach.
    void Execute() override;
    void Exit() override;
    void OnUpdate() override;

    bool IsBlowInProgress() const { return static_cast<bool>(_coAttack); }
    float ElapsedAttackTime() const { return _attackDuration; }

private:
    float DistanceToTarget() const;
    void Blow();
    void EndOfSwing();
    void StopWatches();

    float _attackSink = 0.5f;
    float _attackRange = 0.0f;
    float _attackDelay = 0.0f;
    float _attackDuration = 0.0f;
    Engine::RoutineHandle _coAttack;
    Engine::RoutineHandle _coEndOfSwing;
};

}  // namespace Quarn::Stage
