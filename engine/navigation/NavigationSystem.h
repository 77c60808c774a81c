#pragma once
// Runs every enabled agent once a frame, at the start of the physics phase:
// placing agents on a surface, planning the paths asked for, choosing each
// agent's velocity with the others' as they were, moving all of them, and
// pushing apart what still overlaps. Agents are taken in the order they
// were enabled, so a frame depends only on the scene.
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class NavMeshAgent;
class NavMeshSurface;
class NavMeshData;
struct NavAgentState;

class NavigationSystem {
public:
    static void AddAgent(NavMeshAgent* agent);
    static void RemoveAgent(NavMeshAgent* agent);
    static void AddSurface(NavMeshSurface* surface);
    static void RemoveSurface(NavMeshSurface* surface);
    static const std::vector<NavMeshAgent*>& Agents();

    // The frame's work, with the frame's scaled time.
    static void Update(float deltaTime);

    // For the agents' own calls: stand on a surface if it can, plan a
    // destination, keep the corners and distances current.
    static bool Place(NavMeshAgent& agent, Vector2 near);
    static bool Aim(NavMeshAgent& agent, Vector3 target);
    static void Replan(NavMeshAgent& agent);
    static void RefreshCorners(NavAgentState& state);
};

}  // namespace Engine
