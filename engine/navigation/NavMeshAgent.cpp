/*
 * Gives scripts their handle on a walking agent, turning calls into changes to the shared
 * NavAgentState and leaving placement and planning to NavigationSystem. OnEnable registers the
 * agent and puts it on a surface, SetDestination records or hands over a target, and the getters
 * only read what the state holds at that moment. OnDisable and Warp both go through ResetPath, so
 * neither leaves an old route behind.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavAgentState.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace Engine {

ZEMBRANT_REGISTER_COMPONENT(NavMeshAgent, "NavMeshAgent", r.Field("speed", &NavMeshAgent::speed),
                            r.Field("stoppingDistance", &NavMeshAgent::stoppingDistance),
                            r.Field("radius", &NavMeshAgent::radius),
                            r.Field("avoidancePriority", &NavMeshAgent::avoidancePriority),
                            r.Field("isStopped", &NavMeshAgent::isStopped),
                            r.Field("updateRotation", &NavMeshAgent::updateRotation),
                            r.Field("updateUpAxis", &NavMeshAgent::updateUpAxis));

NavMeshAgent::NavMeshAgent() : _state(std::make_unique<NavAgentState>()) {}

NavMeshAgent::~NavMeshAgent() {
    NavigationSystem::RemoveAgent(this);
}

void NavMeshAgent::OnEnable() {
    NavigationSystem::AddAgent(this);
    Vector2 at = GetTransform()->Position().XY();
    // When a surface is found the object is moved onto it with its z kept; otherwise the transform
    // stays as it was and SetDestination tries to place the agent again.
    if (NavigationSystem::Place(*this, at)) {
        GetTransform()->SetPosition(
            {_state->position.x, _state->position.y, GetTransform()->Position().z});
    }
    _state->written = GetTransform()->Position().XY();
}

void NavMeshAgent::OnDisable() {
    NavigationSystem::RemoveAgent(this);
    ResetPath();
    _state->cornersFresh = false;
    _state->data.reset();
    _state->velocity = {};
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!IsActiveAndEnabled())
        return false;
    NavAgentState& st = *_state;
    if (!st.Placed() && !NavigationSystem::Place(*this, GetTransform()->Position().XY()))
        return false;
    bool same = st.hasTarget && st.requested.x == target.x && st.requested.y == target.y;
    // Only x and y decide whether the target is the same: asking for (3, 4, 5) while (3, 4, 0) is
    // pending just stores the new z. With neither a plan nor a path left, the same target is aimed
    // at again.
    if (same && (st.pending || st.hasPath)) {
        st.requested = target;
        return true;
    }
    return NavigationSystem::Aim(*this, target);
}

Vector3 NavMeshAgent::Destination() const {
    const NavAgentState& st = *_state;
    if (!st.hasTarget)
        return GetTransform()->Position();
    if (!st.Placed())
        return st.requested;
    return {st.target.x, st.target.y, st.requested.z};
}

bool NavMeshAgent::PathPending() const {
    return _state->pending;
}

bool NavMeshAgent::HasPath() const {
    return _state->hasPath;
}

NavMeshPathStatus NavMeshAgent::PathStatus() const {
    return _state->status;
}

float NavMeshAgent::RemainingDistance() const {
    return _state->Remaining();
}

Vector3 NavMeshAgent::Velocity() const {
    return {_state->velocity.x, _state->velocity.y, 0.0f};
}

bool NavMeshAgent::IsOnNavMesh() const {
    return _state->Placed();
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!IsActiveAndEnabled())
        return false;
    // The path goes before the placing is tried, so a Warp that fails still leaves the agent
    // without a destination.
    ResetPath();
    if (!NavigationSystem::Place(*this, position.XY()))
        return false;
    Transform* t = GetTransform();
    t->SetPosition({_state->position.x, _state->position.y, position.z});
    _state->written = t->Position().XY();
    return true;
}

// Keeps the surface, position and velocity. The old pathLength may stay too, as Remaining() reads
// infinite while hasPath is false.
void NavMeshAgent::ResetPath() {
    NavAgentState& st = *_state;
    st.hasTarget = false;
    st.pending = false;
    st.hasPath = false;
    st.status = NavMeshPathStatus::PathInvalid;
    st.cornerCount = 0;
    st.cornersFresh = false;
    st.gap = 0.0f;
}

}  // namespace Engine
