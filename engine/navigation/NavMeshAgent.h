#pragma once
// A walker on the navigation surface. The frame's physics phase moves every
// enabled agent toward its destination at `speed` units a second, along the
// shortest way round obstacles, giving way to agents at least as important
// (a lower or equal `avoidancePriority`), and writes its place into the
// object's transform (x and y; z is left alone). It stops once the way left
// is at most `stoppingDistance`.
//
// SetDestination takes the nearest point of the surface to the one asked
// for. A destination moved a little along the way is followed at once; a
// new one is planned in the next physics phase, PathPending() until then.
// An unreachable destination (in a part of the field cut off from the
// agent) gives a partial path: the agent walks to the nearest point it can
// reach and stops there, PathStatus() says PathPartial, and
// RemainingDistance() still counts the gap, so the agent never reads as
// arrived. Without a surface under it the agent does not move and its
// remaining distance is infinite. Moving the transform directly (a
// knock-back) moves the agent along the surface with it.
//
// The scene is 2D: the agent never turns its object; `updateRotation` and
// `updateUpAxis` are kept for code written against 3D agents.
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

struct NavAgentState;

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    int avoidancePriority = 50;  // 0 is the most important
    bool isStopped = false;
    bool updateRotation = true;
    bool updateUpAxis = true;

    NavMeshAgent();
    ~NavMeshAgent() override;

    // False when the agent is disabled or stands on no surface.
    bool SetDestination(Vector3 target);
    // The surface point nearest to the destination asked for (the asked
    // point while the agent stands on no surface; its own place without one).
    Vector3 Destination() const;
    bool PathPending() const;
    bool HasPath() const;
    NavMeshPathStatus PathStatus() const;
    float RemainingDistance() const;
    Vector3 Velocity() const;
    bool IsOnNavMesh() const;
    // Puts the agent at the surface point nearest to `position`, path dropped.
    bool Warp(Vector3 position);
    void ResetPath();

    void OnEnable() override;
    void OnDisable() override;

    NavAgentState& State() const { return *_state; }

private:
    std::unique_ptr<NavAgentState> _state;
};

}  // namespace Engine
