// The stage's walking per frame: 300 agents of two teams crossing a 30 x 60
// field with walls and back, avoiding each other, beside a flat loop that
// moves the same agents straight at their targets; and the same field
// walked by Detour's own crowd (DetourCrowd), which the engine does not
// use: it has no avoidance priority, so the less important agent cannot be
// made to give way, and it costs more per agent (see the figures).
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/BenchRuntime.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

using namespace Engine;

// Half of them walk up the field and half down. It is also the crowd's capacity in
// BM_DetourCrowd300, which adds exactly this many.
constexpr int AGENTS = 300;
// A fixed step, so each iteration moves the agents by the same time however fast the machine is.
// At speed 3 that is 0.05 units a frame.
constexpr float FRAME = 1.0f / 60.0f;

// One agent's current trip. The ends are swapped on arrival, so the target is always in the second
// field and the walking never runs out.
struct Walk {
    Vector2 from;
    Vector2 to;
};

// Even agents start at the bottom and odd ones at the top, in 27 columns from x = -13 to 13, with
// a new row for each team after every 54 agents. The target's x is mirrored, so the paths cross.
// Agent 57 is odd, with column 28 % 27 = 1 and row 1: it walks from (-12, 27) to (12, -27). Agents
// of one team in the same column share a target, so they also crowd at the ends.
std::vector<Walk> Walks() {
    std::vector<Walk> out;
    for (int i = 0; i < AGENTS; ++i) {
        bool human = i % 2 == 0;
        float x = -13.0f + static_cast<float>((i / 2) % 27);
        float row = static_cast<float>(i / 54);
        out.push_back({{x, human ? -28.0f + row : 28.0f - row}, {-x, human ? 27.0f : -27.0f}});
    }
    return out;
}

bool Start() {
    return ZembrantBench::StartHeadless("navigation-bench");
}

NavMeshSurface* BuildField() {
    // Each pair is a wall's centre and its size: the first covers x from -10 to -2 and y from
    // -0.75 to 0.75.
    const Vector2 walls[][2] = {{{-6, 0}, {8, 1.5f}}, {{8, 10}, {6, 1}}, {{4, -12}, {2, 6}}};
    for (const auto& w : walls) {
        auto* go = GameObject::Create("Wall");
        go->GetTransform()->SetPosition({w[0].x, w[0].y, 0});
        go->AddComponent<BoxCollider2D>()->size = w[1];
    }
    auto* surface = GameObject::Create("Field")->AddComponent<NavMeshSurface>();
    surface->size = {30, 60};
    surface->agentRadius = 0.4f;
    // Comes after the walls and the settings above, since the mesh is built from what is there at
    // this call.
    surface->BuildNavMesh();
    return surface;
}

void BM_Agents300(benchmark::State& state) {
    if (!Start()) {
        state.SkipWithError("the runtime did not start");
        return;
    }
    // The mesh has to exist before the agents are given destinations on it.
    BuildField();
    std::vector<Walk> walks = Walks();
    std::vector<NavMeshAgent*> agents;
    for (const Walk& w : walks) {
        auto* go = GameObject::Create("Agent");
        go->GetTransform()->SetPosition({w.from.x, w.from.y, 0});
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->radius = 0.4f;
        agent->speed = 3.0f;
        agent->SetDestination({w.to.x, w.to.y, 0});
        agents.push_back(agent);
    }
    for (auto _ : state) {
        // Only the navigation is stepped, not a whole engine frame. The priority and arrival
        // checks below are in the time too.
        NavigationSystem::Update(FRAME);
        for (size_t i = 0; i < agents.size(); ++i) {
            // Units change priority with their distance to go, every frame.
            Vector2 at = agents[i]->GetTransform()->Position().XY();
            // The number rises as the agent nears its target: 20 units away gives 999 - 200 = 799,
            // half a unit gives 994. The longest trip, about 60.8 units, still gives 391, so it
            // stays positive.
            agents[i]->avoidancePriority =
                999 - static_cast<int>(10.0f * (at - walks[i].to).Magnitude());
            // The distance is looked at only once the path is ready, so that an agent just turned
            // round is not turned again before its new path is known.
            if (!agents[i]->PathPending() && agents[i]->RemainingDistance() < 0.5f) {
                std::swap(walks[i].from, walks[i].to);
                agents[i]->SetDestination({walks[i].to.x, walks[i].to.y, 0});
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * AGENTS);
    Runtime::Shutdown();
}
BENCHMARK(BM_Agents300)->Unit(benchmark::kMicrosecond);

void BM_FlatWalk300(benchmark::State& state) {
    std::vector<Walk> walks = Walks();
    std::vector<Vector2> at;
    for (const Walk& w : walks)
        at.push_back(w.from);
    for (auto _ : state) {
        for (size_t i = 0; i < at.size(); ++i) {
            // Goes straight through the walls and needs no engine. MoveTowards does not overshoot
            // but ends on the target itself, which is why the plain comparison below can detect
            // arrival.
            at[i] = Vector2::MoveTowards(at[i], walks[i].to, 3.0f * FRAME);
            if (at[i] == walks[i].to)
                std::swap(walks[i].from, walks[i].to);
        }
        benchmark::DoNotOptimize(at.data());
    }
    state.SetItemsProcessed(state.iterations() * AGENTS);
}
BENCHMARK(BM_FlatWalk300)->Unit(benchmark::kMicrosecond);

void BM_DetourCrowd300(benchmark::State& state) {
    if (!Start()) {
        state.SkipWithError("the runtime did not start");
        return;
    }
    NavMeshSurface* field = BuildField();
    const NavMeshData& data = *field->Data();
    dtCrowd* crowd = dtAllocCrowd();
    // Uses the mesh that the engine built, so both walk the same field. The cast is needed because
    // init takes a mesh that is not const.
    crowd->init(AGENTS, 0.4f, const_cast<dtNavMesh*>(data.Query()->getAttachedNavMesh()));
    std::vector<Walk> walks = Walks();
    std::vector<int> ids;
    // Half the size of the search box on each axis: a target is moved to the nearest polygon found
    // within 2 units.
    const float extents[3] = {2, 2, 2};
    for (const Walk& w : walks) {
        dtCrowdAgentParams params{};
        params.radius = 0.4f;
        params.height = 1.0f;
        params.maxAcceleration = 50.0f;
        params.maxSpeed = 3.0f;
        // With a radius of 0.4 this is 4.8 units, and the range below is 12.
        params.collisionQueryRange = params.radius * 12.0f;
        params.pathOptimizationRange = params.radius * 30.0f;
        params.separationWeight = 2.0f;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                             DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS;
        float from[3];
        float to[3];
        NavMeshData::ToDetour(w.from, from);
        NavMeshData::ToDetour(w.to, to);
        int id = crowd->addAgent(from, &params);
        // Zero means no polygon. If the search finds none, the reference is still zero and Detour
        // refuses the move request.
        dtPolyRef ref = 0;
        float nearest[3];
        crowd->getNavMeshQuery()->findNearestPoly(to, extents, crowd->getFilter(0), &ref, nearest);
        crowd->requestMoveTarget(id, ref, nearest);
        ids.push_back(id);
    }
    for (auto _ : state) {
        crowd->update(FRAME, nullptr);
        for (size_t i = 0; i < ids.size(); ++i) {
            Vector2 at = NavMeshData::FromDetour(crowd->getAgent(ids[i])->npos);
            // The same half unit as in BM_Agents300, but measured in a straight line and not along
            // the path.
            if ((at - walks[i].to).Magnitude() < 0.5f) {
                std::swap(walks[i].from, walks[i].to);
                float to[3];
                float nearest[3];
                dtPolyRef ref = 0;
                NavMeshData::ToDetour(walks[i].to, to);
                crowd->getNavMeshQuery()->findNearestPoly(to, extents, crowd->getFilter(0), &ref,
                                                          nearest);
                crowd->requestMoveTarget(ids[i], ref, nearest);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * AGENTS);
    // Freed before the shutdown, because the crowd points to a mesh that belongs to the engine's
    // field.
    dtFreeCrowd(crowd);
    Runtime::Shutdown();
}
BENCHMARK(BM_DetourCrowd300)->Unit(benchmark::kMicrosecond);

}  // namespace
