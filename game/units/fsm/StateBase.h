#pragma once
// The base of unit and hero states: the owner and its navigation agent,
// both fixed when the state is made, and Update stepping OnUpdate.
#include "engine/core/Math.h"
#include "game/units/fsm/IState.h"

namespace Engine {
class SpriteRenderer;
}

namespace Quarn::Units {
class UnitAgent;
}

namespace Quarn::FSM {

template <class T>
class StateBase : public IState<T> {
public:
    StateBase(T* owner, Quarn::Units::UnitAgent* agent) : Owner(owner), Agent(agent) {}

    void Update() override { OnUpdate(); }
    virtual void OnUpdate() = 0;

    // Mirrors the sprite to face the target: exactly when the target lies
    // to the left by more than a tenth of the way.
    static void FlipSpriteTowardsTarget(Engine::Vector3 ownerPos, Engine::Vector3 targetPos,
                                        Engine::SpriteRenderer* sprite);

protected:
    T* Owner;
    Quarn::Units::UnitAgent* Agent;
};

// Lives in StateBase.cpp for every owner type.
void FlipSprite(Engine::Vector3 ownerPos, Engine::Vector3 targetPos,
                Engine::SpriteRenderer* sprite);

template <class T>
void StateBase<T>::FlipSpriteTowardsTarget(Engine::Vector3 ownerPos, Engine::Vector3 targetPos,
                                           Engine::SpriteRenderer* sprite) {
    FlipSprite(ownerPos, targetPos, sprite);
}

}  // namespace Quarn::FSM
