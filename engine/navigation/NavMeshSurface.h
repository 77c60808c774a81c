#pragma once
// The walkable surface of a field: the rectangle `size` around the object's
// position plus `center`, minus the solid (non-trigger) colliders on the
// layers of `layerMask` that stand in it, each widened by `agentRadius` so
// that agents keep clear of walls and obstacles. Built at Start (when
// `buildOnStart` is set and it has no surface yet) or by BuildNavMesh, from
// the colliders as their transforms place them then; UpdateNavMesh builds
// it again after the obstacles changed. Agents stand on the first enabled
// surface, in the order the surfaces were enabled, that holds them.
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavMeshData;

class NavMeshSurface : public Component {
public:
    Vector2 center;
    Vector2 size{20.0f, 20.0f};
    LayerMask layerMask = LayerMask(~0);
    float agentRadius = 0.5f;
    float cellSize = 0.1f;  // the grain of the surface: walls are this exact
    bool buildOnStart = true;

    bool HasData() const { return _data != nullptr; }
    // False, with the reason in the log, when nothing walkable is left.
    bool BuildNavMesh();
    bool UpdateNavMesh() { return BuildNavMesh(); }
    void RemoveData();
    // The field in world space.
    Rect Bounds() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<NavMeshData>& Data() const { return _data; }

private:
    std::shared_ptr<NavMeshData> _data;
};

}  // namespace Engine
