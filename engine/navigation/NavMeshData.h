#pragma once
// A built walkable surface and the Detour queries over it. Internal to the
// navigation code (it speaks Detour's types); game code uses NavMeshSurface
// and NavMeshAgent. The 2D field lies on Recast's x-z plane: (x, y) in the
// game is (x, 0, y) here.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderGeometry.h"

namespace Engine {

struct NavMeshBuildInput {
    Rect bounds;               // the field
    float agentRadius = 0.5f;  // walls and obstacles are kept this far from the walkable area
    float cellSize = 0.1f;
    std::vector<ColliderGeometry> obstacles;
};

class NavMeshData {
public:
    // Null with the reason in `error` when nothing walkable is left.
    static std::shared_ptr<NavMeshData> Build(const NavMeshBuildInput& input, std::string& error);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    dtNavMeshQuery* Query() const { return _query; }
    const dtQueryFilter* Filter() const { return &_filter; }
    const Rect& Bounds() const { return _bounds; }
    int PolygonCount() const { return _polygons; }

    // The surface point nearest to `point` within `reach` of it in x and y.
    bool Nearest(Vector2 point, float reach, dtPolyRef& ref, Vector2& onSurface) const;

    static void ToDetour(Vector2 v, float* out) {
        out[0] = v.x;
        out[1] = 0.0f;
        out[2] = v.y;
    }
    static Vector2 FromDetour(const float* p) { return {p[0], p[2]}; }

private:
    NavMeshData() = default;

    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    dtQueryFilter _filter;
    Rect _bounds;
    int _polygons = 0;
};

}  // namespace Engine
