#pragma once
// The Battle state of an area-dot unit: it walks into range, starts its
// attack animation, and at the sink point starts a damage sweep that lasts
// until the stay time runs out, the target is lost with no other in range,
// or the target leaves range; the next attack waits the attack delay (none
// after leaving range).
#include <memory>

#include "engine/task/Cancellation.h"
#include "engine/task/Routine.h"
#include "game/units/fsm/IState.h"
#include "game/units/fsm/StateBase.h"

namespace Quarn::Units {
class AreaDotUnit;
class UnitBase;
}  // namespace Quarn::Units

namespace Quarn::FSM::AI {

class AreaDotAttackState : public StateBase<Quarn::Units::AreaDotUnit>,
                           public IState<Quarn::Units::UnitBase> {
public:
    AreaDotAttackState(Quarn::Units::AreaDotUnit* owner, Quarn::Units::UnitAgent* agent,
                       float attackSink)
        : StateBase(owner, agent), _attackSink(attackSink) {}

    void Enter() override;
    void Execute() override;
    void Exit() override;
    void Update() override { OnUpdate(); }
    void OnUpdate() override;

    bool IsAttack() const { return _isAttack; }
    float CurStayTime() const { return _curStayTime; }

private:
    float DistanceToAim() const;
    bool TargetLost() const;
    Engine::Routine AttackCheck(Engine::CancellationToken token);

    float _attackSink;
    float _curStayTime = 0.0f;
    float _attackStayTime = 0.0f;
    float _attackRange = 0.0f;
    float _attackDelay = 0.0f;
    float _attackDuration = 0.0f;
    bool _isAttack = false;
    Engine::RoutineHandle _coAttack;
    Engine::RoutineHandle _coCheck;
    std::unique_ptr<Engine::CancellationTokenSource> _ctsAttack;
};

}  // namespace Quarn::FSM::AI
