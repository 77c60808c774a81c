#pragma once
// Local avoidance between walking agents, by priority: an agent gives way
// to every agent at least as important as itself (a lower or equal
// avoidancePriority) and ignores less important ones, which give way to it
// in turn. Giving way means choosing, among velocities turned from the one
// it wants, the one that keeps clear of collisions longest while straying
// least; turns to the right are tried first, so two agents meeting head on
// pass each other on the same side. Overlaps that remain are pushed apart,
// the less important agent moving (half each between equals).
//
// Pure arithmetic over a snapshot of the agents, in a fixed order, so a
// step depends only on the agents' states and never on memory layout.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::Avoidance {

struct Agent {
    Vector2 position;
    Vector2 velocity;  // the velocity it walked with last frame
    Vector2 desired;   // where it wants to go now, at its speed
    float radius = 0.5f;
    float speed = 0.0f;
    int priority = 50;
};

// Seconds ahead in which a collision is worth avoiding.
inline constexpr float HORIZON = 0.6f;

// Finds, for every agent, the others close enough to matter, by a uniform
// grid; neighbours come in cell order, then index order.
class Neighbours {
public:
    void Build(const std::vector<Agent>& agents);
    // Agents within `range` of agent `i`'s position (not `i` itself).
    void Near(const std::vector<Agent>& agents, size_t i, float range, std::vector<int>& out) const;
    // The agents `i` gives way to: at least as important, and near enough to
    // meet it within the horizon; the eight nearest at most (ties by index),
    // nearest first.
    // `fastest` is the highest speed of all agents.
    void ThoseToGiveWayTo(const std::vector<Agent>& agents, size_t i, float fastest,
                          std::vector<int>& out) const;
    float LargestRadius() const { return _largest; }

private:
    template <class Visitor>
    void Visit(const std::vector<Agent>& agents, size_t i, float range, Visitor&& visit) const;

    Vector2 _origin;
    float _cell = 1.0f;
    float _largest = 0.0f;
    int _columns = 1;
    int _rows = 1;
    // What a search reads of each agent, side by side in cell order (then
    // index order), so that a cell's agents are read from one stretch of memory.
    struct Packed {
        Vector2 position;
        float reach = 0.0f;  // radius plus the way it walks within the horizon
        int priority = 0;
        int index = 0;
    };
    struct Candidate {
        float d2;
        int j;
        bool operator<(const Candidate& o) const { return d2 < o.d2 || (d2 == o.d2 && j < o.j); }
    };
    mutable std::vector<Candidate> _candidates;  // scratch of ThoseToGiveWayTo
    std::vector<int> _cellStart;                 // _columns * _rows + 1 offsets into _packed
    std::vector<Packed> _packed;
    std::vector<int> _fill;
};

// The velocity agent `i` takes this frame, given the agents it gives way to.
Vector2 ChooseVelocity(const std::vector<Agent>& agents, size_t i, const std::vector<int>& yieldTo);

// How far each agent is pushed out of the others it overlaps.
void Separate(const std::vector<Agent>& agents, const Neighbours& neighbours,
              std::vector<Vector2>& pushes, std::vector<int>& scratch);

}  // namespace Engine::Avoidance
