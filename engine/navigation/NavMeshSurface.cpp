/*
 * Turns the colliders standing in a rectangular field into walkable data through
 * NavMeshData::Build and holds the result in a shared pointer. Enabling and disabling just enter
 * the surface in NavigationSystem's list or take it out; the data itself outlives a disable, so a
 * later Start or enable finds it still there.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/assets/JsonValues.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

ZEMBRANT_REGISTER_COMPONENT(NavMeshSurface, "NavMeshSurface",
                            r.Field("center", &NavMeshSurface::center),
                            r.Field("size", &NavMeshSurface::size),
                            r.Field("layerMask", &NavMeshSurface::layerMask),
                            r.Field("agentRadius", &NavMeshSurface::agentRadius),
                            r.Field("cellSize", &NavMeshSurface::cellSize),
                            r.Field("buildOnStart", &NavMeshSurface::buildOnStart));

namespace {

// Solid colliders in the mask that reach into the field, as they stand now.
std::vector<ColliderGeometry> Obstacles(const Rect& field, LayerMask mask) {
    std::vector<ColliderGeometry> out;
    for (Collider2D* c : PhysicsWorld::Colliders()) {
        if (c->isTrigger || !mask.Contains(c->GetGameObject()->Layer()))
            continue;
        // Valid is asked before Bounds, so a degenerate shape is left out instead of lending the
        // overlap test meaningless extents.
        ColliderGeometry g = c->WorldGeometry();
        if (g.Valid() && g.Bounds().Overlaps(field))
            out.push_back(g);
    }
    return out;
}

}  // namespace

Rect NavMeshSurface::Bounds() const {
    Vector2 middle = GetTransform()->Position().XY() + center;
    // Rect takes its minimum corner: an object at (3, 1) with no `center` and size (20, 20) gives
    // a field from (-7, -9) to (13, 11).
    return Rect(middle - size * 0.5f, size);
}

bool NavMeshSurface::BuildNavMesh() {
    NavMeshBuildInput input;
    input.bounds = Bounds();
    input.agentRadius = agentRadius;
    input.cellSize = cellSize;
    input.obstacles = Obstacles(input.bounds, layerMask);
    std::string error;
    std::shared_ptr<NavMeshData> built = NavMeshData::Build(input, error);
    // A failed build leaves `_data` as it was, so agents keep walking on the earlier surface.
    if (!built) {
        Log::Error("NavMeshSurface on '" + GetTransform()->HierarchyPath() +
                   "' built no surface: " + error);
        return false;
    }
    // The new pointer differs from the one agents hold, which is how NavigationSystem notices the
    // rebuild and places them again.
    _data = std::move(built);
    return true;
}

void NavMeshSurface::RemoveData() {
    _data.reset();
}

void NavMeshSurface::Start() {
    if (buildOnStart && !HasData())
        BuildNavMesh();
}

void NavMeshSurface::OnEnable() {
    NavigationSystem::AddSurface(this);
}

void NavMeshSurface::OnDisable() {
    NavigationSystem::RemoveSurface(this);
}

}  // namespace Engine
