#pragma once
// One state of an owner's machine: entered, stepped every frame while it is
// current, and left.
namespace Quarn::FSM {

template <class T>
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
    virtual void Update() = 0;
};

}  // namespace Quarn::FSM
