/*
 * Forwards movement requests to the bound navigation agent and keeps a copy of the main settings
 * for a unit that has none. Setters write the copy first and then the agent; getters prefer the
 * agent, whose values other code can change directly. Bind does not push earlier copies to the
 * agent, so settings made before it must be made again.
 */
#include "game/units/UnitAgent.h"

#include <limits>

#include "engine/navigation/NavMeshAgent.h"

namespace Quarn::Units {

void UnitAgent::Bind(Engine::NavMeshAgent* agent) {
    _agent = Engine::Ref<Engine::NavMeshAgent>(agent);
}

// Runs after Bind, since the two flags are set on the bound agent alone and are not remembered
// here.
void UnitAgent::Prepare() {
    if (Engine::NavMeshAgent* agent = _agent.Get()) {
        agent->updateRotation = false;
        agent->updateUpAxis = false;
    }
    SetEnabled(true);
}

void UnitAgent::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (Engine::NavMeshAgent* agent = _agent.Get())
        agent->SetEnabled(enabled);
}

bool UnitAgent::Enabled() const {
    Engine::NavMeshAgent* agent = _agent.Get();
    return agent != nullptr ? agent->Enabled() : _enabled;
}

void UnitAgent::Stop() {
    _stopped = true;
    if (Engine::NavMeshAgent* agent = _agent.Get())
        agent->isStopped = true;
}

void UnitAgent::Resume() {
    _stopped = false;
    if (Engine::NavMeshAgent* agent = _agent.Get())
        agent->isStopped = false;
}

bool UnitAgent::IsStopped() const {
    Engine::NavMeshAgent* agent = _agent.Get();
    return agent != nullptr ? agent->isStopped : _stopped;
}

void UnitAgent::SetSpeed(float speed) {
    _speed = speed;
    if (Engine::NavMeshAgent* agent = _agent.Get())
        agent->speed = speed;
}

float UnitAgent::Speed() const {
    Engine::NavMeshAgent* agent = _agent.Get();
    return agent != nullptr ? agent->speed : _speed;
}

void UnitAgent::SetAvoidancePriority(int priority) {
    _priority = priority;
    if (Engine::NavMeshAgent* agent = _agent.Get())
        agent->avoidancePriority = priority;
}

int UnitAgent::AvoidancePriority() const {
    Engine::NavMeshAgent* agent = _agent.Get();
    return agent != nullptr ? agent->avoidancePriority : _priority;
}

// An agent that is disabled or off the surface keeps the destination asked
// for; it takes it once it stands on a surface again.
void UnitAgent::SetDestination(Engine::Vector3 destination) {
    _destination = destination;
    Engine::NavMeshAgent* agent = _agent.Get();
    if (agent != nullptr && agent->IsActiveAndEnabled())
        agent->SetDestination(destination);
}

// The agent's own destination counts only while it is active and on the surface; otherwise the
// last one asked for is returned.
Engine::Vector3 UnitAgent::Destination() const {
    Engine::NavMeshAgent* agent = _agent.Get();
    return agent != nullptr && agent->IsActiveAndEnabled() && agent->IsOnNavMesh()
               ? agent->Destination()
               : _destination;
}

bool UnitAgent::PathPending() const {
    Engine::NavMeshAgent* agent = _agent.Get();
    return agent != nullptr && agent->IsActiveAndEnabled() && agent->PathPending();
}

// No agent reads as distance 0, a disabled one as infinity, and HasArrived builds on that
// difference.
float UnitAgent::RemainingDistance() const {
    Engine::NavMeshAgent* agent = _agent.Get();
    if (agent == nullptr)
        return 0.0f;
    return agent->IsActiveAndEnabled() ? agent->RemainingDistance()
                                       : std::numeric_limits<float>::infinity();
}

float UnitAgent::StoppingDistance() const {
    Engine::NavMeshAgent* agent = _agent.Get();
    return agent != nullptr ? agent->stoppingDistance : 0.0f;
}

// Without an agent this is true at once, as 0 <= 0; with a disabled agent it is false, as infinity
// exceeds any finite stopping distance. The pending check comes first because the remaining
// distance says nothing about a path still being computed.
bool UnitAgent::HasArrived() const {
    return !PathPending() && RemainingDistance() <= StoppingDistance();
}

// Ignored while the agent is disabled, so enable it first, as UnitBase::Spawn does.
void UnitAgent::Warp(Engine::Vector3 position) {
    Engine::NavMeshAgent* agent = _agent.Get();
    if (agent != nullptr && agent->IsActiveAndEnabled())
        agent->Warp(position);
}

}  // namespace Quarn::Units
