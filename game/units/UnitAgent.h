#pragma once
// What a unit asks of its navigation agent, in one place: enable, stop and
// resume it, its speed and avoidance priority, where it walks and whether it
// has arrived. A unit without an agent keeps the values asked for and walks
// nowhere.
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace Engine {
class NavMeshAgent;
}

namespace Quarn::Units {

class UnitAgent {
public:
    // The unit template's agent, or none.
    void Bind(Engine::NavMeshAgent* agent);
    Engine::NavMeshAgent* Get() const { return _agent.Get(); }

    // Turning the object is no business of a 2D agent; it is enabled.
    void Prepare();
    void SetEnabled(bool enabled);
    bool Enabled() const;
    void Stop();
    void Resume();
    bool IsStopped() const;
    void SetSpeed(float speed);
    float Speed() const;
    // Lower is more important: the less important agent gives way.
    void SetAvoidancePriority(int priority);
    int AvoidancePriority() const;
    void SetDestination(Engine::Vector3 destination);
    Engine::Vector3 Destination() const;
    bool PathPending() const;
    float RemainingDistance() const;
    float StoppingDistance() const;
    // No path pending and within the stopping distance.
    bool HasArrived() const;
    // Puts the agent where its object stands now.
    void Warp(Engine::Vector3 position);

private:
    Engine::Ref<Engine::NavMeshAgent> _agent;
    bool _enabled = true;
    bool _stopped = false;
    float _speed = 0.0f;
    int _priority = 50;
    Engine::Vector3 _destination;
};

}  // namespace Quarn::Units
