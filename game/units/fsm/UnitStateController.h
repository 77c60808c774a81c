#pragma once
// A unit's machine keyed by EState: states are registered once (the first
// registration of a key wins), a change to the state the unit is in is
// ignored, and the controller's keys always name the machine's states.
#include <map>
#include <memory>

#include "game/units/fsm/EState.h"
#include "game/units/fsm/FiniteStateMachine.h"
#include "game/units/fsm/IState.h"

namespace Quarn::Units {
class UnitBase;
}

namespace Quarn::FSM {

class UnitStateController {
public:
    explicit UnitStateController(Quarn::Units::UnitBase* unit);

    // Ignored (and the state dropped) when the key is taken.
    void AddState(EState eState, std::unique_ptr<IState<Quarn::Units::UnitBase>> state);
    // An unregistered key is logged and changes nothing.
    void ChangeState(EState eState);
    // Back to the state before the last change, once the machine has been in
    // two states; the keys swap with the machine's states.
    void RevertToPreviousState();
    // Steps the current state, if any.
    void UpdateState();

    // Idle before any state has been entered.
    EState State() const { return _state; }
    EState PreviousState() const { return _previousState; }
    bool HasState(EState eState) const { return _stateDict.count(eState) != 0; }
    IState<Quarn::Units::UnitBase>* GetState(EState eState) const;
    const FiniteStateMachine<Quarn::Units::UnitBase>& Machine() const { return _fsm; }

private:
    EState _state = EState::Idle;
    EState _previousState = EState::Idle;
    FiniteStateMachine<Quarn::Units::UnitBase> _fsm;
    std::map<EState, std::unique_ptr<IState<Quarn::Units::UnitBase>>> _stateDict;
};

}  // namespace Quarn::FSM
