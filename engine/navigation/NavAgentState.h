#pragma once
// What the navigation keeps of one agent between frames. Internal: it holds
// Detour's path corridor.
#include <DetourPathCorridor.h>

#include <limits>
#include <memory>

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Engine {

class NavMeshData;

struct NavAgentState {
    static constexpr int MAX_CORNERS = 4;
    static constexpr int MAX_PATH = 256;

    NavAgentState() { corridor.init(MAX_PATH); }

    std::shared_ptr<NavMeshData> data;  // the surface it stands on; null when off any
    dtPathCorridor corridor;
    Vector2 position;  // on the surface
    Vector2 written;   // what it last wrote into the transform
    Vector2 velocity;
    bool reportedOffSurface = false;

    // The destination: asked for, and where the surface takes it.
    bool hasTarget = false;
    Vector3 requested;
    Vector2 target;
    dtPolyRef targetRef = 0;
    bool pending = false;
    bool hasPath = false;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    float gap = 0.0f;  // from a partial path's end to the destination

    float corners[MAX_CORNERS * 3] = {};
    int cornerCount = 0;
    float pathLength = std::numeric_limits<float>::infinity();  // along the corners
    // The corners and length were found from the corridor and place as they
    // are; whatever changes either clears it. Most of a fight stands still,
    // and finding the corners again would give the same.
    bool cornersFresh = false;

    bool Placed() const { return data != nullptr; }
    float Remaining() const {
        return hasPath ? pathLength + gap : std::numeric_limits<float>::infinity();
    }
    Vector2 Corner(int i) const { return {corners[i * 3], corners[i * 3 + 2]}; }
};

}  // namespace Engine
