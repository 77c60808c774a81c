#include "engine/navigation/Avoidance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Avoidance {
namespace {

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr int MAX_CELLS_PER_SIDE = 128;

// Turns of the wanted velocity, right before left, and the fractions of
// speed tried with each.
constexpr float TURNS_DEGREES[] = {0, -20, 20, -40, 40, -65, 65, -95, 95};
constexpr float SPEEDS[] = {1.0f, 0.5f};
constexpr float COLLISION_WEIGHT = 2.5f;
constexpr float CHANGE_WEIGHT = 0.2f;
constexpr size_t MAX_NEIGHBOURS = 8;

struct TurnTable {
    float cos[std::size(TURNS_DEGREES)];
    float sin[std::size(TURNS_DEGREES)];
    TurnTable() {
        for (size_t k = 0; k < std::size(TURNS_DEGREES); ++k) {
            cos[k] = std::cos(TURNS_DEGREES[k] * Mathf::Deg2Rad);
            sin[k] = std::sin(TURNS_DEGREES[k] * Mathf::Deg2Rad);
        }
    }
};

const TurnTable& Turns() {
    static const TurnTable table;
    return table;
}

Vector2 Turn(Vector2 v, size_t k) {
    const TurnTable& t = Turns();
    return {v.x * t.cos[k] - v.y * t.sin[k], v.x * t.sin[k] + v.y * t.cos[k]};
}

// Seconds until two discs meet: `offset` from the agent to the other,
// `relative` the agent's velocity minus the other's; infinity when never.
float TimeToCollision(Vector2 offset, Vector2 relative, float reach) {
    float c = offset.SqrMagnitude() - reach * reach;
    float b = Vector2::Dot(offset, relative);
    if (c < 0.0f)
        return b > 0.0f ? 0.0f : INF;  // overlapping: only closing in counts
    float a = relative.SqrMagnitude();
    if (a < 1e-8f || b <= 0.0f)
        return INF;
    float disc = b * b - a * c;
    if (disc <= 0.0f)
        return INF;
    return (b - std::sqrt(disc)) / a;
}

// 0 when walking at `v` meets nobody within the horizon, up to 1 for a
// collision now. It stops counting once it reaches `enough`: the caller has
// no use for more.
float Danger(const std::vector<Agent>& agents, size_t i, const std::vector<int>& near, Vector2 v,
             float enough = 1.0f) {
    const Agent& self = agents[i];
    float worst = 0.0f;
    for (int j : near) {
        const Agent& other = agents[static_cast<size_t>(j)];
        float t = TimeToCollision(other.position - self.position, v - other.velocity,
                                  self.radius + other.radius);
        if (t < HORIZON)
            worst = std::max(worst, (HORIZON - t) / HORIZON);
        if (worst >= enough)
            break;
    }
    return worst;
}

// How far `v` strays from what the agent wants and from what it did.
float Stray(const Agent& self, Vector2 v) {
    float scale = self.speed > 1e-4f ? 1.0f / self.speed : 1.0f;
    return ((v - self.desired).Magnitude() + CHANGE_WEIGHT * (v - self.velocity).Magnitude()) *
           scale;
}

}  // namespace

void Neighbours::Build(const std::vector<Agent>& agents) {
    _packed.clear();
    _cellStart.assign(2, 0);
    _columns = _rows = 1;
    if (agents.empty())
        return;
    Vector2 lo = agents[0].position;
    Vector2 hi = lo;
    float largest = 0.0f;
    for (const Agent& a : agents) {
        lo = {std::min(lo.x, a.position.x), std::min(lo.y, a.position.y)};
        hi = {std::max(hi.x, a.position.x), std::max(hi.y, a.position.y)};
        largest = std::max(largest, a.radius);
    }
    float extent = std::max(hi.x - lo.x, hi.y - lo.y);
    _largest = largest;
    // Small cells: the circle a search covers wastes little of its square.
    _cell = std::max({1.0f, 2.0f * largest, extent / static_cast<float>(MAX_CELLS_PER_SIDE)});
    _origin = lo;
    _columns = static_cast<int>((hi.x - lo.x) / _cell) + 1;
    _rows = static_cast<int>((hi.y - lo.y) / _cell) + 1;
    auto cellOf = [&](const Agent& a) {
        int cx = std::min(_columns - 1, static_cast<int>((a.position.x - lo.x) / _cell));
        int cy = std::min(_rows - 1, static_cast<int>((a.position.y - lo.y) / _cell));
        return cy * _columns + cx;
    };
    _cellStart.assign(static_cast<size_t>(_columns * _rows) + 1, 0);
    for (const Agent& a : agents)
        ++_cellStart[static_cast<size_t>(cellOf(a)) + 1];
    for (size_t c = 1; c < _cellStart.size(); ++c)
        _cellStart[c] += _cellStart[c - 1];
    _packed.assign(agents.size(), Packed{});
    _candidates.resize(agents.size());
    _fill.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (size_t i = 0; i < agents.size(); ++i) {
        const Agent& a = agents[i];
        auto at = static_cast<size_t>(_fill[static_cast<size_t>(cellOf(a))]++);
        _packed[at] = {a.position, a.radius + a.speed * HORIZON, a.priority, static_cast<int>(i)};
    }
}

template <class Visitor>
void Neighbours::Visit(const std::vector<Agent>& agents, size_t i, float range,
                       Visitor&& visit) const {
    if (_packed.empty())
        return;
    Vector2 p = agents[i].position;
    int reach = static_cast<int>(std::ceil(range / _cell));
    int cx = static_cast<int>((p.x - _origin.x) / _cell);
    int cy = static_cast<int>((p.y - _origin.y) / _cell);
    int xLo = std::max(0, cx - reach);
    int xHi = std::min(_columns - 1, cx + reach);
    for (int y = std::max(0, cy - reach); y <= std::min(_rows - 1, cy + reach); ++y) {
        // The cells of a row lie side by side, and so do their agents.
        auto row = static_cast<size_t>(y * _columns);
        int end = _cellStart[row + static_cast<size_t>(xHi) + 1];
        for (int k = _cellStart[row + static_cast<size_t>(xLo)]; k < end; ++k) {
            const Packed& other = _packed[static_cast<size_t>(k)];
            if (static_cast<size_t>(other.index) != i)
                visit(other, (other.position - p).SqrMagnitude());
        }
    }
}

void Neighbours::Near(const std::vector<Agent>& agents, size_t i, float range,
                      std::vector<int>& out) const {
    out.clear();
    Visit(agents, i, range, [&](const Packed& other, float d2) {
        if (d2 <= range * range)
            out.push_back(other.index);
    });
}

void Neighbours::ThoseToGiveWayTo(const std::vector<Agent>& agents, size_t i, float fastest,
                                  std::vector<int>& out) const {
    const Agent& self = agents[i];
    float range = self.radius + _largest + (self.speed + fastest) * HORIZON;
    float ownReach = self.radius + self.speed * HORIZON;
    // Every agent in range is written and only those that count are kept:
    // in a crowd the tests are a coin toss, which a branch would mispredict.
    Candidate* kept = _candidates.data();
    size_t count = 0;
    Visit(agents, i, range, [&](const Packed& other, float d2) {
        // Too far to meet within the horizon, even heading straight at each
        // other; or less important, so that it gives way instead.
        float meet = ownReach + other.reach;
        kept[count] = {d2, other.index};
        count += static_cast<size_t>((other.priority <= self.priority) & (d2 <= meet * meet));
    });
    size_t nearest = std::min(count, MAX_NEIGHBOURS);
    std::partial_sort(kept, kept + nearest, kept + count);
    out.clear();
    for (size_t k = 0; k < nearest; ++k)
        out.push_back(kept[k].j);
}

Vector2 ChooseVelocity(const std::vector<Agent>& agents, size_t i,
                       const std::vector<int>& yieldTo) {
    const Agent& self = agents[i];
    if (self.desired.SqrMagnitude() < 1e-10f)
        return {};
    float ahead = yieldTo.empty() ? 0.0f : Danger(agents, i, yieldTo, self.desired);
    if (ahead == 0.0f)
        return self.desired;
    Vector2 best = self.desired;
    float bestScore = Stray(self, best) + COLLISION_WEIGHT * ahead;
    auto consider = [&](Vector2 v) {
        float stray = Stray(self, v);
        if (stray >= bestScore - 1e-6f)
            return;  // cannot win, however safe
        float enough = (bestScore - stray) / COLLISION_WEIGHT;
        float score = stray + COLLISION_WEIGHT * Danger(agents, i, yieldTo, v, enough);
        if (score < bestScore - 1e-6f) {
            bestScore = score;
            best = v;
        }
    };
    for (float fraction : SPEEDS) {
        for (size_t k = 0; k < std::size(TURNS_DEGREES); ++k)
            consider(Turn(self.desired, k) * fraction);
    }
    consider({});
    return best;
}

void Separate(const std::vector<Agent>& agents, const Neighbours& neighbours,
              std::vector<Vector2>& pushes, std::vector<int>& near) {
    pushes.assign(agents.size(), Vector2{});
    for (size_t i = 0; i < agents.size(); ++i) {
        const Agent& self = agents[i];
        neighbours.Near(agents, i, self.radius + neighbours.LargestRadius(), near);
        for (int j : near) {
            const Agent& other = agents[static_cast<size_t>(j)];
            if (other.priority > self.priority)
                continue;  // the less important one is pushed, not this one
            Vector2 away = self.position - other.position;
            float reach = self.radius + other.radius;
            float distance = away.Magnitude();
            if (distance >= reach)
                continue;
            // Agents on the same spot part along x, the later one rightward.
            Vector2 n = distance > 1e-5f ? away / distance
                                         : Vector2(static_cast<size_t>(j) < i ? 1.0f : -1.0f, 0);
            float share = other.priority == self.priority ? 0.5f : 1.0f;
            pushes[i] += n * ((reach - distance) * share);
        }
    }
}

}  // namespace Engine::Avoidance
