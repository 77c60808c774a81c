#include "game/units/UnitAgent.h"

#include "engine/scene/Component.h"

// The engine's navigation agents are not in this build yet: until they are,
// the unit's requests are only kept here, so units stand where they are
// placed.
namespace Quarn::Units {

void UnitAgent::Bind(Engine::Component* agent) {
    _agent = Engine::Ref<Engine::Component>(agent);
}

bool UnitAgent::IsBound() const {
    return _agent.Get() != nullptr;
}

void UnitAgent::Prepare() {
    SetEnabled(true);
}

void UnitAgent::SetEnabled(bool enabled) {
    if (Engine::Component* agent = _agent.Get())
        agent->SetEnabled(enabled);
}

bool UnitAgent::Enabled() const {
    Engine::Component* agent = _agent.Get();
    return agent != nullptr && agent->Enabled();
}

void UnitAgent::Stop() {
    _stopped = true;
}

void UnitAgent::Resume() {
    _stopped = false;
}

bool UnitAgent::IsStopped() const {
    return _stopped;
}

void UnitAgent::SetSpeed(float speed) {
    _speed = speed;
}

float UnitAgent::Speed() const {
    return _speed;
}

void UnitAgent::SetAvoidancePriority(int priority) {
    _priority = priority;
}

int UnitAgent::AvoidancePriority() const {
    return _priority;
}

void UnitAgent::SetDestination(Engine::Vector3 destination) {
    _destination = destination;
}

Engine::Vector3 UnitAgent::Destination() const {
    return _destination;
}

bool UnitAgent::PathPending() const {
    return false;
}

float UnitAgent::RemainingDistance() const {
    return 0.0f;
}

float UnitAgent::StoppingDistance() const {
    return 0.0f;
}

bool UnitAgent::HasArrived() const {
    return !PathPending() && RemainingDistance() <= StoppingDistance();
}

void UnitAgent::Warp(Engine::Vector3) {}

}  // namespace Quarn::Units
