#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace {

using Engine::Random;

constexpr int INT_MAX_ = std::numeric_limits<int>::max();
constexpr int INT_MIN_ = std::numeric_limits<int>::min();

struct Draws {
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<float> points;
    bool operator==(const Draws&) const = default;
};

Draws DrawMixed(uint64_t seed) {
    Random::InitState(seed);
    Draws draws;
    for (int i = 0; i < 50; ++i) {
        draws.ints.push_back(Random::Range(0, 1000));
        draws.floats.push_back(Random::Range(-2.5f, 7.0f));
        draws.floats.push_back(Random::Value());
        Engine::Vector2 p = Random::InsideUnitCircle();
        draws.points.push_back(p.x);
        draws.points.push_back(p.y);
    }
    return draws;
}

TEST(Random, SameSeedGivesTheSameSequence) {
    EXPECT_EQ(DrawMixed(42), DrawMixed(42));
    EXPECT_EQ(DrawMixed(0), DrawMixed(0));
    EXPECT_NE(DrawMixed(42), DrawMixed(43));
}

// The values are derived from the raw 64-bit output by fixed arithmetic, so
// they must not change between compilers, standard libraries or machines.
TEST(Random, SequenceForASeedIsFixed) {
    Random::InitState(12345);
    std::array<int, 6> ints{};
    for (int& v : ints)
        v = Random::Range(0, 100);
    Random::InitState(12345);
    std::array<float, 3> floats{};
    for (float& v : floats)
        v = Random::Value();
    // Worked out apart from this code from the published MT19937-64 algorithm (raw % 100 with
    // redraws below 2^64 mod 100; top 24 bits / (2^24 - 1)). A change here
    // breaks every recorded replay.
    EXPECT_EQ(ints, (std::array<int, 6>{46, 21, 85, 54, 96, 45}));
    EXPECT_EQ(floats, (std::array<float, 3>{0.357629746f, 0.40044263f, 0.689383328f}));
}

TEST(Random, IntRangeEdgeCases) {
    struct Case {
        int min, max, expectLow, expectHigh;
    };
    const Case cases[] = {
        {5, 5, 5, 5},                              // empty range gives min
        {5, 4, 5, 5},                              // reversed range gives min
        {INT_MAX_, INT_MIN_, INT_MAX_, INT_MAX_},  // reversed extremes
        {7, 8, 7, 7},                              // one value
        {-3, 0, -3, -1},                           // max excluded
        {INT_MIN_, INT_MAX_, INT_MIN_, INT_MAX_ - 1},
        {INT_MAX_ - 1, INT_MAX_, INT_MAX_ - 1, INT_MAX_ - 1},
    };
    Random::InitState(7);
    for (const Case& c : cases) {
        for (int i = 0; i < 200; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.expectLow) << c.min << ".." << c.max;
            ASSERT_LE(v, c.expectHigh) << c.min << ".." << c.max;
        }
    }
}

TEST(Random, IntRangeReachesEveryValueEvenly) {
    Random::InitState(99);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i)
        counts[static_cast<size_t>(Random::Range(0, 6))]++;
    for (int count : counts) {
        EXPECT_NEAR(count, 10000, 500);
    }
}

TEST(Random, FloatRangeEdgeCases) {
    struct Case {
        float min, max;
    };
    const Case cases[] = {{0.0f, 1.0f}, {-1.0f, 1.0f},   {2.0f, 2.0f},    {5.0f, -5.0f},
                          {0.1f, 0.2f}, {-1e30f, 1e30f}, {1e-30f, 2e-30f}};
    Random::InitState(3);
    for (const Case& c : cases) {
        float lo = std::min(c.min, c.max);
        float hi = std::max(c.min, c.max);
        for (int i = 0; i < 2000; ++i) {
            float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, lo) << c.min << ".." << c.max;
            ASSERT_LE(v, hi) << c.min << ".." << c.max;
        }
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

// Each end comes up about once in 16 million draws, so these seeds were
// searched out once: their first draw is the top step and the bottom step.
constexpr uint64_t SEED_FIRST_DRAW_TOP = 3138459;
constexpr uint64_t SEED_FIRST_DRAW_BOTTOM = 5322908;

TEST(Random, FloatRangeAndValueReachBothEnds) {
    const std::pair<float, float> ranges[] = {{0.1f, 0.7f}, {-3.0f, 1e-7f}, {-1e30f, 1e30f}};
    for (const auto& [min, max] : ranges) {
        Random::InitState(SEED_FIRST_DRAW_TOP);
        EXPECT_EQ(Random::Range(min, max), max);
        Random::InitState(SEED_FIRST_DRAW_BOTTOM);
        EXPECT_EQ(Random::Range(min, max), min);
    }
    Random::InitState(SEED_FIRST_DRAW_TOP);
    EXPECT_EQ(Random::Value(), 1.0f);
    Random::InitState(SEED_FIRST_DRAW_BOTTOM);
    EXPECT_EQ(Random::Value(), 0.0f);
}

TEST(Random, ValueStaysInTheUnitInterval) {
    Random::InitState(11);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

TEST(Random, InsideUnitCircleIsUniformInTheDisc) {
    Random::InitState(5);
    int inner = 0;
    int right = 0;
    constexpr int N = 40000;
    for (int i = 0; i < N; ++i) {
        Engine::Vector2 p = Random::InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f + 1e-6f);
        inner += (p.x * p.x + p.y * p.y <= 0.25f) ? 1 : 0;  // radius 0.5: a quarter of the area
        right += p.x > 0 ? 1 : 0;
    }
    EXPECT_NEAR(inner, N / 4, N / 100);
    EXPECT_NEAR(right, N / 2, N / 100);
}

}  // namespace
