#pragma once
// The generic machine of units and camp heroes. It does not own its states
// (their owner does) and does not refuse a change to the state it is in;
// callers that need that check make it themselves.
#include "game/units/fsm/IState.h"

namespace Quarn::FSM {

template <class T>
class FiniteStateMachine {
public:
    explicit FiniteStateMachine(T* owner) : _owner(owner) {}

    T* Owner() const { return _owner; }
    IState<T>* CurrentState() const { return _currentState; }
    IState<T>* PreviousState() const { return _previousState; }

    void ChangeState(IState<T>* newState) {
        if (_currentState != nullptr)
            _currentState->Exit();
        _previousState = _currentState;
        _currentState = newState;
        if (newState != nullptr)
            newState->Enter();
    }

    // The state just left becomes the previous one, so two reverts in a row
    // toggle between two states.
    void RevertToPreviousState() {
        if (_previousState != nullptr)
            ChangeState(_previousState);
    }

private:
    T* _owner;
    IState<T>* _currentState = nullptr;
    IState<T>* _previousState = nullptr;
};

}  // namespace Quarn::FSM
