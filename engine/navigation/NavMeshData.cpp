/*
 * Turns a flat rectangular field and its obstacles into a Detour mesh that can be queried for the
 * nearest walkable point. Build checks the input, lets Recast rasterize the ground, cut out
 * obstacles and form polygons, then packs these for Detour and opens a mesh and a query on them.
 * Recast's intermediate results live in one Scratch that is gone when Build returns; only the
 * packed tile survives, owned by the mesh. The scene's y becomes Detour's z throughout, and
 * Detour's y is height.
 */
#include "engine/navigation/NavMeshData.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>

namespace Engine {
namespace {

constexpr float CELL_HEIGHT = 0.1f;
constexpr float GROUND_BAND = 1.0f;  // the heightfield spans -1..1 above the flat field
// Size of the query's node pool. A path search that uses it up ends with the best partial route
// found so far.
constexpr int MAX_QUERY_NODES = 2048;
constexpr unsigned short WALKABLE = 1;

// Owns Recast's intermediate results for one build.
struct Scratch {
    // False turns off Recast's logging and timers, so a failed step shows only in its return
    // value.
    rcContext context{false};
    rcHeightfield* heightfield = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    // Runs on each way out of Build, so a step that fails halfway needs no cleanup of its own.
    ~Scratch() {
        rcFreeHeightField(heightfield);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Recast counts heights in cells of ch and widths in cells of cs, while the input is in world
// units. Here walkableHeight 10 means 1.0 unit and walkableClimb 2 means 0.2.
rcConfig Configure(const NavMeshBuildInput& in) {
    rcConfig cfg{};
    cfg.cs = in.cellSize;
    cfg.ch = CELL_HEIGHT;
    cfg.walkableSlopeAngle = 45.0f;
    cfg.walkableHeight = 10;
    cfg.walkableClimb = 2;
    // Rounded up so that the clearance is never less than the radius asked for: 0.6 with cells of
    // 0.25 gives 2.4, hence 3 cells or 0.75 units.
    cfg.walkableRadius = static_cast<int>(std::ceil(in.agentRadius / in.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / in.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are in cells, so their real size shrinks with cellSize: with cells of 0.25, an
    // isolated patch under 64 cells, or 4 square units, is dropped.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = in.cellSize * 6.0f;
    cfg.detailSampleMaxError = CELL_HEIGHT;
    cfg.bmin[0] = in.bounds.XMin();
    cfg.bmin[1] = -GROUND_BAND;
    cfg.bmin[2] = in.bounds.YMin();
    cfg.bmax[0] = in.bounds.XMax();
    cfg.bmax[1] = GROUND_BAND;
    cfg.bmax[2] = in.bounds.YMax();
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// The flat field: two triangles facing up.
bool RasterizeGround(Scratch& s, const rcConfig& cfg) {
    const float verts[] = {cfg.bmin[0], 0, cfg.bmin[2], cfg.bmax[0], 0, cfg.bmin[2],
                           cfg.bmax[0], 0, cfg.bmax[2], cfg.bmin[0], 0, cfg.bmax[2]};
    const int tris[] = {0, 2, 1, 0, 3, 2};
    const unsigned char areas[] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
    return rcCreateHeightfield(&s.context, *s.heightfield, cfg.width, cfg.height, cfg.bmin,
                               cfg.bmax, cfg.cs, cfg.ch) &&
           rcRasterizeTriangles(&s.context, verts, 4, tris, areas, 2, *s.heightfield,
                                cfg.walkableClimb);
}

void MarkObstacle(Scratch& s, const ColliderGeometry& g) {
    if (g.kind == ColliderShapeKind::Circle) {
        const float at[] = {g.center.x, -GROUND_BAND, g.center.y};
        // The cylinder starts at the band's bottom and is two bands high, so it covers the whole
        // height from -1 to 1 and the ground at 0 is always inside.
        rcMarkCylinderArea(&s.context, at, g.radius, 2.0f * GROUND_BAND, RC_NULL_AREA, *s.compact);
        return;
    }
    Vector2 ax = g.axis * g.halfExtents.x;
    // The box's second axis is the first turned a quarter left, so a rotated box keeps its shape.
    // The corners below go round the outline in order, as the convex test needs; swapping two
    // would cross its edges.
    Vector2 ay = Vector2(-g.axis.y, g.axis.x) * g.halfExtents.y;
    Vector2 corners[] = {g.center - ax - ay, g.center + ax - ay, g.center + ax + ay,
                         g.center - ax + ay};
    float verts[12];
    for (int i = 0; i < 4; ++i)
        NavMeshData::ToDetour(corners[i], verts + 3 * i);
    rcMarkConvexPolyArea(&s.context, verts, 4, -GROUND_BAND, GROUND_BAND, RC_NULL_AREA, *s.compact);
}

bool BuildPolygons(Scratch& s, rcConfig& cfg, const NavMeshBuildInput& in) {
    if (!RasterizeGround(s, cfg))
        return false;
    if (!rcBuildCompactHeightfield(&s.context, cfg.walkableHeight, cfg.walkableClimb,
                                   *s.heightfield, *s.compact))
        return false;
    // Obstacles must be marked before the erosion below, which shrinks the walkable area away from
    // them as well as from the field's border. That margin lets a path treat the agent as a point.
    for (const ColliderGeometry& g : in.obstacles)
        MarkObstacle(s, g);
    // Each step reads what the one before it wrote, and the chain stops at the first failure.
    return rcErodeWalkableArea(&s.context, cfg.walkableRadius, *s.compact) &&
           rcBuildDistanceField(&s.context, *s.compact) &&
           rcBuildRegions(&s.context, *s.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
           rcBuildContours(&s.context, *s.compact, cfg.maxSimplificationError, cfg.maxEdgeLen,
                           *s.contours) &&
           rcBuildPolyMesh(&s.context, *s.contours, cfg.maxVertsPerPoly, *s.polys) &&
           rcBuildPolyMeshDetail(&s.context, *s.polys, *s.compact, cfg.detailSampleDist,
                                 cfg.detailSampleMaxError, *s.detail);
}

bool CreateDetourData(Scratch& s, const rcConfig& cfg, const NavMeshBuildInput& in,
                      unsigned char*& data, int& size) {
    rcPolyMesh& pm = *s.polys;
    for (int i = 0; i < pm.npolys; ++i)
        pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? WALKABLE : 0;
    dtNavMeshCreateParams params{};
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    params.detailMeshes = s.detail->meshes;
    params.detailVerts = s.detail->verts;
    params.detailVertsCount = s.detail->nverts;
    params.detailTris = s.detail->tris;
    params.detailTriCount = s.detail->ntris;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    // Detour wants world units, so the cell counts are turned back: 10 cells of 0.1 make 1.0. The
    // radius is passed as asked for, not as rounded up for the erosion.
    params.walkableHeight = static_cast<float>(cfg.walkableHeight) * cfg.ch;
    params.walkableRadius = in.agentRadius;
    params.walkableClimb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    return dtCreateNavMeshData(&params, &data, &size);
}

// Returns null when the input can be built, otherwise a literal naming the first problem. Tests
// written as !(x > 0) also catch NaN, which x <= 0 would let through.
const char* InputProblem(const NavMeshBuildInput& in) {
    if (!(in.bounds.width > 0.0f) || !(in.bounds.height > 0.0f) || !std::isfinite(in.bounds.x) ||
        !std::isfinite(in.bounds.y) || !std::isfinite(in.bounds.width) ||
        !std::isfinite(in.bounds.height))
        return "the field's size is not positive";
    if (!(in.cellSize >= 0.01f) || !std::isfinite(in.cellSize))
        return "the cell size is below 0.01";
    // Bounds the grid's memory and keeps the later casts to int in range. With cells of 0.25 a
    // side may be 1000 units long at most.
    if (in.bounds.width / in.cellSize > 4000.0f || in.bounds.height / in.cellSize > 4000.0f)
        return "the field holds more than 4000 cells a side";
    if (!(in.agentRadius >= 0.0f) || !std::isfinite(in.agentRadius))
        return "the agent radius is negative";
    return nullptr;
}

}  // namespace

// Returns null with `error` filled in on failure; on success `error` is left as it was.
std::shared_ptr<NavMeshData> NavMeshData::Build(const NavMeshBuildInput& input,
                                                std::string& error) {
    if (const char* problem = InputProblem(input)) {
        error = problem;
        return nullptr;
    }
    Scratch s;
    rcConfig cfg = Configure(input);
    if (!BuildPolygons(s, cfg, input)) {
        error = "Recast could not build the surface";
        return nullptr;
    }
    if (s.polys->npolys == 0) {
        error = "nothing of the field is walkable";
        return nullptr;
    }
    unsigned char* data = nullptr;
    int size = 0;
    if (!CreateDetourData(s, cfg, input, data, size)) {
        error = "Detour could not take the surface";
        return nullptr;
    }
    std::shared_ptr<NavMeshData> made(new NavMeshData());
    made->_bounds = input.bounds;
    made->_polygons = s.polys->npolys;
    made->_mesh = dtAllocNavMesh();
    made->_query = dtAllocNavMeshQuery();
    // With DT_TILE_FREE_DATA the mesh frees the buffer itself once init succeeds. After a failed
    // init it still belongs to this function, hence the dtFree; from here on, freeing it by hand
    // would be a double free.
    if (dtStatusFailed(made->_mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "Detour could not open the surface";
        return nullptr;
    }
    if (dtStatusFailed(made->_query->init(made->_mesh, MAX_QUERY_NODES))) {
        error = "Detour could not query the surface";
        return nullptr;
    }
    made->_filter.setIncludeFlags(WALKABLE);
    made->_filter.setExcludeFlags(0);
    return made;
}

NavMeshData::~NavMeshData() {
    // The query keeps a pointer to the mesh, so it goes first.
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
}

// `reach` is half the side of the search box, not a limit on distance: a polygon touching the box
// can give a point farther away. `onSurface` is written only on success.
bool NavMeshData::Nearest(Vector2 point, float reach, dtPolyRef& ref, Vector2& onSurface) const {
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !(reach > 0.0f))
        return false;
    float center[3];
    ToDetour(point, center);
    const float extents[3] = {reach, GROUND_BAND * 2.0f, reach};
    float nearest[3];
    ref = 0;
    // Detour reports success even when no polygon lies in the box, so a ref of 0 has to be tested
    // as well.
    if (dtStatusFailed(_query->findNearestPoly(center, extents, &_filter, &ref, nearest)) ||
        ref == 0)
        return false;
    onSurface = FromDetour(nearest);
    return true;
}

}  // namespace Engine
