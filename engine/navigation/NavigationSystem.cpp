/*
 * Plans and walks agents along Detour corridors, working on each agent's NavAgentState and writing
 * transforms at the end of Update. Aim stores a destination and, unless the present path can be
 * slid to it, raises `pending`, which the next Prepare turns into a path through Replan. `st.data`
 * ties an agent to one built surface and its polygon references belong to that data, so a lost or
 * rebuilt surface leads back through Place and Aim. Moving an agent or its target clears
 * `cornersFresh`, and RefreshCorners then measures the path again.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/navigation/Avoidance.h"
#include "engine/navigation/NavAgentState.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// The pointers are not owned; components enter and leave the lists themselves. The vectors from
// `snapshot` on are working buffers kept between frames to reuse their memory. Entry i of
// `snapshot`, `chosen` and `pushes` belongs to agents[i], so the agent list must not change while
// Update runs.
struct NavState {
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshSurface*> surfaces;
    std::vector<Avoidance::Agent> snapshot;
    Avoidance::Neighbours neighbours;
    std::vector<int> near;
    std::vector<Vector2> chosen;
    std::vector<Vector2> pushes;
};

// Gives access to the pointer without creating the state, which the Remove calls and the reset
// rely on.
NavState*& Slot() {
    static NavState* state = nullptr;
    return state;
}

// Serves by its address, as the key under which the pre-step hook is added.
const char PRE_STEP_OWNER = 0;

// Made on first use, together with its reset and its hook into the physics step. The reset nulls
// the slot after deleting, so the next call builds an empty state and registers both again.
NavState& State() {
    NavState*& slot = Slot();
    if (slot == nullptr) {
        slot = new NavState();
        StaticReset::Register("Engine.NavigationSystem", [] {
            delete Slot();
            Slot() = nullptr;
        });
        PhysicsWorld::AddPreStep(&PRE_STEP_OWNER,
                                 [] { NavigationSystem::Update(Time::DeltaTime()); });
    }
    return *slot;
}

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

float Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

// The surface an agent at `p` stands on: the first that holds it, else the
// first that has one.
NavMeshSurface* SurfaceFor(Vector2 p) {
    NavMeshSurface* fallback = nullptr;
    for (NavMeshSurface* s : State().surfaces) {
        if (!s->HasData())
            continue;
        // List order decides between overlapping fields. The fallback lets an agent just outside
        // the fields still be tried; Place then judges whether the surface is near enough.
        if (s->Bounds().Contains(p))
            return s;
        if (fallback == nullptr)
            fallback = s;
    }
    return fallback;
}

bool StillStands(const NavAgentState& st) {
    for (NavMeshSurface* s : State().surfaces) {
        // Compares the built data, not the surface object, so this turns false when the surface is
        // disabled, rebuilt or stripped of its data.
        if (s->Data() == st.data)
            return true;
    }
    return false;
}

void ReportOffSurface(NavMeshAgent& agent) {
    NavAgentState& st = agent.State();
    // Prepare tries to place an unplaced agent each frame; the flag keeps that from logging the
    // warning each time.
    if (st.reportedOffSurface)
        return;
    st.reportedOffSurface = true;
    Log::Warning("NavMeshAgent on '" + agent.GetTransform()->HierarchyPath() +
                 "' is not close enough to a navigation surface to stand on it");
}

void WriteTransform(NavMeshAgent& agent) {
    NavAgentState& st = agent.State();
    Transform* t = agent.GetTransform();
    Vector3 now = t->Position();
    // Just x and y come from navigation and z stays the transform's own. An unchanged position is
    // not set again.
    if (now.x != st.position.x || now.y != st.position.y)
        t->SetPosition({st.position.x, st.position.y, now.z});
    // What reads back, so rounding through a parent is not taken for a move.
    st.written = t->Position().XY();
}

// Detour slides the move along the surface, so the agent can end short of `to`; the position is
// read back from the corridor for that reason. The agent must be placed, as `st.data` is used
// unchecked.
void MoveAlong(NavAgentState& st, Vector2 to) {
    float p[3];
    NavMeshData::ToDetour(to, p);
    st.cornersFresh = false;
    st.corridor.movePosition(p, st.data->Query(), st.data->Filter());
    st.position = NavMeshData::FromDetour(st.corridor.getPos());
}

// A transform moved by other code: follow it along the surface, or stand
// anew when it jumped far.
void FollowTransform(NavMeshAgent& agent, Vector2 at) {
    NavAgentState& st = agent.State();
    // Radius 0.5 gives a limit of 2 and radius 1 gives 4, the same distance Place searches within.
    if (Distance(at, st.position) > std::max(2.0f, agent.radius * 4.0f)) {
        NavigationSystem::Place(agent, at);
        return;
    }
    MoveAlong(st, at);
    // Snapshot steers by the first corner and the remaining length, so both must be measured from
    // the new position before it runs.
    NavigationSystem::RefreshCorners(st);
}

void Prepare(NavMeshAgent& agent) {
    NavAgentState& st = agent.State();
    Vector2 at = agent.GetTransform()->Position().XY();
    // An agent whose surface is gone is placed from its last navigation position; one that never
    // stood, from its transform.
    if (!st.Placed() || !StillStands(st)) {
        NavigationSystem::Place(agent, st.Placed() ? st.position : at);
    } else if (at != st.written) {
        FollowTransform(agent, at);
    }
    // Comes last because Place may call Aim, which raises `pending`; the new path is then ready
    // within the same frame.
    if (st.pending)
        NavigationSystem::Replan(agent);
}

Avoidance::Agent Snapshot(const NavMeshAgent& agent) {
    const NavAgentState& st = agent.State();
    Avoidance::Agent a;
    a.position = st.position;
    a.velocity = st.velocity;
    a.radius = std::max(0.0f, agent.radius);
    a.speed = std::max(0.0f, agent.speed);
    a.priority = agent.avoidancePriority;
    // An agent that is stopped, has no path or is already within its stopping distance gets no
    // desired velocity, yet stays in the snapshot so that others take account of it.
    bool walks = st.Placed() && st.hasPath && !agent.isStopped && a.speed > 0.0f &&
                 st.cornerCount > 0 && st.Remaining() > agent.stoppingDistance;
    if (walks)
        a.desired = (st.Corner(0) - st.position).Normalized() * a.speed;
    return a;
}

// How far the agent may still walk before it stands within its stopping
// distance (or at the end of a partial path).
float Allowance(const NavMeshAgent& agent) {
    const NavAgentState& st = agent.State();
    // With 5 left to walk and a stopping distance of 1 the agent may go 4 further; already inside
    // the stopping distance, the outer max gives 0.
    return std::max(0.0f, std::min(st.pathLength, st.Remaining() - agent.stoppingDistance));
}

// Needs a positive `deltaTime`, since the velocity is found by dividing by it; Update sees to
// that.
void Walk(NavMeshAgent& agent, Vector2 velocity, float deltaTime) {
    NavAgentState& st = agent.State();
    if (!st.Placed())
        return;
    Vector2 step = velocity * deltaTime;
    float length = step.Magnitude();
    float allowed = Allowance(agent);
    // Shortens the step without turning it: a step of 0.5 with 0.2 allowed is scaled by 0.4, so a
    // long frame does not overshoot the stopping point.
    if (length > allowed)
        step = length > 0.0f ? step * (allowed / length) : Vector2{};
    Vector2 before = st.position;
    if (step.SqrMagnitude() > 0.0f)
        MoveAlong(st, st.position + step);
    // Taken from the distance really covered, so an agent held up by an edge reports its slower
    // movement and not the chosen velocity.
    st.velocity = (st.position - before) / deltaTime;
}

// Reads the snapshot alone and finishes before Walk moves anyone, so no choice depends on which
// agents have already moved.
void ChooseVelocities(NavState& s) {
    float fastest = 0.0f;
    for (const auto& a : s.snapshot)
        fastest = std::max(fastest, a.speed);
    s.neighbours.Build(s.snapshot);
    // Starts all at zero, which is what the standing agents skipped below keep.
    s.chosen.assign(s.snapshot.size(), Vector2{});
    for (size_t i = 0; i < s.snapshot.size(); ++i) {
        if (s.snapshot[i].desired.SqrMagnitude() < 1e-10f)
            continue;  // standing: nothing to choose
        s.neighbours.ThoseToGiveWayTo(s.snapshot, i, fastest, s.near);
        s.chosen[i] = Avoidance::ChooseVelocity(s.snapshot, i, s.near);
    }
}

void PushApart(NavState& s) {
    // Walk has moved the agents since the snapshot was taken, so positions and neighbours are
    // renewed before overlaps are measured.
    for (size_t i = 0; i < s.agents.size(); ++i)
        s.snapshot[i].position = s.agents[i]->State().position;
    s.neighbours.Build(s.snapshot);
    Avoidance::Separate(s.snapshot, s.neighbours, s.pushes, s.near);
    for (size_t i = 0; i < s.agents.size(); ++i) {
        NavAgentState& st = s.agents[i]->State();
        // Pushes go through MoveAlong as well, so they cannot shove an agent off the surface.
        // `st.velocity` stays as Walk left it.
        if (st.Placed() && s.pushes[i].SqrMagnitude() > 0.0f)
            MoveAlong(st, st.position + s.pushes[i]);
    }
}

}  // namespace

void NavigationSystem::AddAgent(NavMeshAgent* agent) {
    // Adding an agent twice leaves one entry; a second would move it twice a frame.
    AddOnce(State().agents, agent);
}

void NavigationSystem::RemoveAgent(NavMeshAgent* agent) {
    // After a reset there is nothing to remove from, and calling State() here would create the
    // state anew during teardown.
    if (Slot() != nullptr)
        std::erase(State().agents, agent);
}

void NavigationSystem::AddSurface(NavMeshSurface* surface) {
    AddOnce(State().surfaces, surface);
}

void NavigationSystem::RemoveSurface(NavMeshSurface* surface) {
    if (Slot() != nullptr)
        std::erase(State().surfaces, surface);
}

const std::vector<NavMeshAgent*>& NavigationSystem::Agents() {
    return State().agents;
}

void NavigationSystem::Update(float deltaTime) {
    NavState& s = State();
    for (NavMeshAgent* agent : s.agents)
        Prepare(*agent);
    // With time standing still agents are still placed and their paths planned, but nobody walks
    // or is pushed.
    if (deltaTime > 0.0f) {
        s.snapshot.clear();
        for (NavMeshAgent* agent : s.agents)
            s.snapshot.push_back(Snapshot(*agent));
        ChooseVelocities(s);
        for (size_t i = 0; i < s.agents.size(); ++i)
            Walk(*s.agents[i], s.chosen[i], deltaTime);
        PushApart(s);
    }
    for (NavMeshAgent* agent : s.agents) {
        // Walking and pushing made the corners stale; they are renewed here so that distances
        // asked for between frames match the final position.
        RefreshCorners(agent->State());
        if (agent->State().Placed())
            WriteTransform(*agent);
    }
}

bool NavigationSystem::Place(NavMeshAgent& agent, Vector2 near) {
    NavAgentState& st = agent.State();
    NavMeshSurface* surface = SurfaceFor(near);
    // The old place and path are dropped before the search, so a failure leaves the agent
    // unplaced. `hasTarget` and `requested` survive, and a later success takes up the destination
    // again.
    st.cornersFresh = false;
    st.data.reset();
    st.hasPath = false;
    st.cornerCount = 0;
    if (surface == nullptr)
        return false;
    dtPolyRef ref = 0;
    Vector2 on;
    if (!surface->Data()->Nearest(near, std::max(2.0f, agent.radius * 4.0f), ref, on)) {
        ReportOffSurface(agent);
        return false;
    }
    st.data = surface->Data();
    float p[3];
    NavMeshData::ToDetour(on, p);
    st.corridor.reset(ref, p);
    st.position = on;
    st.velocity = {};
    // The old target polygon belongs to the former data, so the requested point is looked up
    // afresh. This must follow the setting of `st.data`, without which Aim gives up early.
    if (st.hasTarget)
        Aim(agent, st.requested);
    return true;
}

bool NavigationSystem::Aim(NavMeshAgent& agent, Vector3 target) {
    NavAgentState& st = agent.State();
    st.cornersFresh = false;
    st.hasTarget = true;
    // Stored before any check, so a destination given to an unplaced agent is remembered until
    // Place succeeds.
    st.requested = target;
    if (!st.Placed()) {
        st.status = NavMeshPathStatus::PathInvalid;
        st.hasPath = false;
        st.pending = false;
        return false;
    }
    // Wide enough to reach the field from any point asked for.
    const Rect& b = st.data->Bounds();
    Vector2 asked = target.XY();
    // For a 20 by 20 field and a point 30 from its centre the reach is 70. The small search goes
    // first and settles the common case of a point on or near the surface.
    float reach = b.width + b.height + Distance(asked, b.Center());
    dtPolyRef ref = 0;
    Vector2 on;
    if (!st.data->Nearest(asked, 1.0f, ref, on) && !st.data->Nearest(asked, reach, ref, on))
        return false;
    st.target = on;
    st.targetRef = ref;
    // A destination that slides along the way (a chased target) needs no plan.
    if (st.hasPath && !st.pending && st.status == NavMeshPathStatus::PathComplete) {
        float p[3];
        NavMeshData::ToDetour(on, p);
        // moveTargetPosition can stop short at an edge, so the slide counts only when the
        // corridor's target lands within 0.001 of the wanted point; otherwise a plan is made.
        if (st.corridor.moveTargetPosition(p, st.data->Query(), st.data->Filter()) &&
            (NavMeshData::FromDetour(st.corridor.getTarget()) - on).SqrMagnitude() < 1e-6f) {
            RefreshCorners(st);
            return true;
        }
    }
    // An existing path is kept until Replan runs, so the agent walks on meanwhile.
    st.pending = true;
    return true;
}

void NavigationSystem::Replan(NavMeshAgent& agent) {
    NavAgentState& st = agent.State();
    st.cornersFresh = false;
    // Everything is set to "no path" first, so each early return below leaves a consistent invalid
    // state.
    st.pending = false;
    st.hasPath = false;
    st.gap = 0.0f;
    st.status = NavMeshPathStatus::PathInvalid;
    if (!st.Placed())
        return;
    float start[3];
    float end[3];
    NavMeshData::ToDetour(st.position, start);
    NavMeshData::ToDetour(st.target, end);
    dtPolyRef path[NavAgentState::MAX_PATH];
    int count = 0;
    dtStatus found =
        st.data->Query()->findPath(st.corridor.getFirstPoly(), st.targetRef, start, end,
                                   st.data->Filter(), path, &count, NavAgentState::MAX_PATH);
    if (dtStatusFailed(found) || count == 0)
        return;
    // A path cut off by a full buffer may lack the partial flag, but its last polygon then is not
    // the target's.
    bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || path[count - 1] != st.targetRef;
    float reached[3] = {end[0], end[1], end[2]};
    // A partial path ends at the point of its last polygon closest to the target. If that is (4,
    // 0) and the target (7, 4), `gap` becomes 5.
    if (partial)
        st.data->Query()->closestPointOnPoly(path[count - 1], end, reached, nullptr);
    st.corridor.setCorridor(reached, path, count);
    st.gap = partial ? Distance(NavMeshData::FromDetour(reached), st.target) : 0.0f;
    st.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    // Must be set, along with the corridor, before RefreshCorners, which measures nothing without
    // a path.
    st.hasPath = true;
    RefreshCorners(st);
}

void NavigationSystem::RefreshCorners(NavAgentState& st) {
    if (!st.Placed() || !st.hasPath) {
        st.cornerCount = 0;
        st.cornersFresh = false;
        return;
    }
    // Makes repeated calls cheap; code that changes the corridor has to clear the flag or the old
    // corners and length remain.
    if (st.cornersFresh)
        return;
    st.cornersFresh = true;
    unsigned char flags[NavAgentState::MAX_CORNERS];
    dtPolyRef polys[NavAgentState::MAX_CORNERS];
    st.cornerCount = st.corridor.findCorners(st.corners, flags, polys, NavAgentState::MAX_CORNERS,
                                             st.data->Query(), st.data->Filter());
    float length = 0.0f;
    Vector2 from = st.position;
    for (int i = 0; i < st.cornerCount; ++i) {
        length += Distance(from, st.Corner(i));
        from = st.Corner(i);
    }
    // A full corner list that does not reach the path's end leaves a rest, counted as a straight
    // line, so `pathLength` may then be too short. Testing the count first keeps `flags` from
    // being read at -1 when there are no corners.
    bool cut = st.cornerCount == NavAgentState::MAX_CORNERS &&
               (flags[st.cornerCount - 1] & DT_STRAIGHTPATH_END) == 0;
    if (cut)
        length += Distance(from, NavMeshData::FromDetour(st.corridor.getTarget()));
    st.pathLength = length;
}

}  // namespace Engine
