/*
 * Maps EState keys to the states it owns and drives the machine with them, keeping its own current
 * and previous keys in step with the machine's pointers.
 */
#include "game/units/fsm/UnitStateController.h"

#include <string>
#include <utility>

#include "framework/core/Debug.h"

namespace Quarn::FSM {

UnitStateController::UnitStateController(Quarn::Units::UnitBase* unit) : _fsm(unit) {}

void UnitStateController::AddState(EState eState,
                                   std::unique_ptr<IState<Quarn::Units::UnitBase>> state) {
    // The first state registered under a key stays; a later one is destroyed with its unique_ptr.
    if (state == nullptr || _stateDict.count(eState) != 0)
        return;
    _stateDict.emplace(eState, std::move(state));
}

IState<Quarn::Units::UnitBase>* UnitStateController::GetState(EState eState) const {
    auto found = _stateDict.find(eState);
    return found == _stateDict.end() ? nullptr : found->second.get();
}

void UnitStateController::ChangeState(EState eState) {
    IState<Quarn::Units::UnitBase>* state = GetState(eState);
    if (state == nullptr) {
        VexilFramework::Core::Debug::LogError(Vexil::Util::DataControl::EnumText(eState) +
                                              " : 상태의 스테이트가 등록되어있지않습니다");
        return;
    }
    // The machine itself would leave and re-enter the same state, so the repeat is stopped here.
    if (eState == _state)
        return;
    // The keys change before the machine does, so code run by Exit or Enter already sees the new
    // ones.
    _previousState = _state;
    _state = eState;
    _fsm.ChangeState(state);
}

void UnitStateController::RevertToPreviousState() {
    // Tested before the swap: the machine ignores a revert with no previous state, and the keys
    // would then disagree with it.
    if (_fsm.CurrentState() == nullptr || _fsm.PreviousState() == nullptr)
        return;
    std::swap(_state, _previousState);
    _fsm.RevertToPreviousState();
}

void UnitStateController::UpdateState() {
    if (IState<Quarn::Units::UnitBase>* current = _fsm.CurrentState())
        current->Update();
}

}  // namespace Quarn::FSM
