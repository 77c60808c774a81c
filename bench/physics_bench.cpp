// The stage's physics per frame: one step with 300 moving trigger boxes on
// two teams (with the enters and exits they make), and 300 circle queries,
// each beside a flat loop over the same positions (all pairs compared by
// their bounds; every position tested against every query), measured in
// the same run, so the cost reads as a ratio.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "bench/BenchRuntime.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

using namespace Engine;

constexpr int UNITS = 300;
// Two boxes of this equal size touch when their centres are at most one full size apart on each
// axis, so the flat loop compares centre distances with SENSE itself: 2.4 by 1.9 touches, 2.6 by
// 1.9 does not.
constexpr Vector2 SENSE{2.5f, 2.0f};

class Counter : public Component {
public:
    // Shared by all 300 counters and kept between runs, so a benchmark has to zero it before its
    // loop.
    static inline int64_t contacts = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++contacts; }
    void OnTriggerExit2D(Collider2D*) override { ++contacts; }
};

// Two teams walking through each other across a 30 x 60 field and back.
struct Field {
    std::vector<Vector2> positions;
    std::vector<float> speeds;
    // Either empty or parallel to positions, index for index.
    std::vector<Transform*> transforms;
    int frame = 0;

    void Advance() {
        ++frame;
        for (size_t i = 0; i < positions.size(); ++i) {
            // The index shifts the sine by one radian per unit, so the units turn at different
            // frames. The sign holds for about 314 frames (pi / 0.01), which at 0.05 a frame is a
            // walk of some 15.7 units before turning back.
            float phase = std::sin(static_cast<float>(frame) * 0.01f + static_cast<float>(i));
            positions[i].x += speeds[i] * (phase > 0 ? 1.0f : -1.0f);
            if (!transforms.empty())
                transforms[i]->SetPosition({positions[i].x, positions[i].y, 0});
        }
    }
};

Field MakeField(bool withColliders) {
    Field f;
    int agent = withColliders ? LayerMask::NameToLayer("Agent") : 0;
    for (int i = 0; i < UNITS; ++i) {
        bool human = i % 2 == 0;
        // Even indices start at x -12 to -6, odd ones at 12 to 6, with y from -28 to 28: unit 8
        // stands at (-11, -20). No two units share a start, since 2, 7 and 57 have no common
        // factor and repeat together only after 798.
        Vector2 at{human ? -12.0f + static_cast<float>(i % 7) : 12.0f - static_cast<float>(i % 7),
                   -28.0f + static_cast<float>(i % 57)};
        f.positions.push_back(at);
        f.speeds.push_back(human ? 0.05f : -0.05f);
        // The flat loops stop here with positions and speeds alone, so they need no running
        // engine.
        if (!withColliders)
            continue;
        auto* go = GameObject::Create(human ? "human" : "zombie");
        go->SetLayer(agent);
        go->GetTransform()->SetPosition({at.x, at.y, 0});
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<Counter>();
        auto* box = go->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        box->size = SENSE;
        f.transforms.push_back(go->GetTransform());
    }
    return f;
}

bool Start() {
    return ZembrantBench::StartHeadless("physics-bench");
}

void BM_PhysicsStep300(benchmark::State& state) {
    if (!Start()) {
        // SkipWithError only marks the run as failed; the return is what keeps the code below from
        // using an engine that is not up.
        state.SkipWithError("the runtime did not start");
        return;
    }
    Field field = MakeField(true);
    Counter::contacts = 0;
    for (auto _ : state) {
        // The move is timed here and in the flat pair loop alike, so it weighs on both sides of
        // the ratio.
        field.Advance();
        PhysicsWorld::Step();
    }
    state.counters["contacts/frame"] = benchmark::Counter(static_cast<double>(Counter::contacts),
                                                          benchmark::Counter::kAvgIterations);
    Runtime::Shutdown();
}
BENCHMARK(BM_PhysicsStep300)->Unit(benchmark::kMicrosecond);

void BM_FlatPairs300(benchmark::State& state) {
    Field field = MakeField(false);
    for (auto _ : state) {
        field.Advance();
        int64_t touching = 0;
        for (size_t i = 0; i < field.positions.size(); ++i) {
            // Starting at i + 1 tests each pair once: 300 * 299 / 2 = 44850 tests a frame.
            for (size_t j = i + 1; j < field.positions.size(); ++j) {
                Vector2 d = field.positions[i] - field.positions[j];
                touching += std::fabs(d.x) <= SENSE.x && std::fabs(d.y) <= SENSE.y ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(touching);
    }
}
BENCHMARK(BM_FlatPairs300)->Unit(benchmark::kMicrosecond);

void BM_OverlapCircle300(benchmark::State& state) {
    if (!Start()) {
        state.SkipWithError("the runtime did not start");
        return;
    }
    Field field = MakeField(true);
    PhysicsWorld::Step();
    std::array<Collider2D*, 64> found{};
    int mask = LayerMask::GetMask({"Agent"});
    for (auto _ : state) {
        int64_t hits = 0;
        for (const Vector2& at : field.positions)
            hits += Physics2D::OverlapCircleNonAlloc(at, 2.0f, found, mask);
        benchmark::DoNotOptimize(hits);
    }
    // Items are queries, 300 per iteration, so the reported rate is queries per second.
    state.SetItemsProcessed(state.iterations() * UNITS);
    Runtime::Shutdown();
}
BENCHMARK(BM_OverlapCircle300)->Unit(benchmark::kMicrosecond);

void BM_FlatCircleScan300(benchmark::State& state) {
    Field field = MakeField(false);
    for (auto _ : state) {
        int64_t hits = 0;
        for (const Vector2& at : field.positions) {
            // Every position also meets itself, giving 90000 tests and at least 300 hits per
            // iteration; 4.0 is the radius 2.0 squared, which saves the square root.
            for (const Vector2& other : field.positions)
                hits += (other - at).SqrMagnitude() <= 4.0f ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * UNITS);
}
BENCHMARK(BM_FlatCircleScan300)->Unit(benchmark::kMicrosecond);

}  // namespace
