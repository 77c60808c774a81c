#include "engine/platform/Random.h"

#include <algorithm>
#include <random>

#include "engine/core/Math.h"

namespace Engine {
namespace {

// Fixed until InitState is called, so a run that forgets to seed still repeats.
constexpr uint64_t DEFAULT_SEED = 0;
constexpr int UNIT_BITS = 24;  // a float's significand: every step in [0, 1] is exact
constexpr uint64_t UNIT_STEPS = (uint64_t{1} << UNIT_BITS) - 1;

// std::mt19937_64's output sequence is fixed by the standard; the standard
// distributions are not, so every value below is derived from raw output.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(DEFAULT_SEED);
    return generator;
}

// Unbiased draw in [0, span): raw values below 2^64 mod span are redrawn.
uint64_t Below(uint64_t span) {
    uint64_t threshold = (0 - span) % span;
    for (;;) {
        uint64_t raw = Generator()();
        if (raw >= threshold)
            return raw % span;
    }
}

// [0, 1] with both ends reachable.
double Unit() {
    uint64_t step = Generator()() >> (64 - UNIT_BITS);
    return static_cast<double>(step) / static_cast<double>(UNIT_STEPS);
}

}  // namespace

void Random::InitState(uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Below(span)));
}

// The draw may come out of [min, max] by a rounding step; the clamp keeps the
// promised bounds, and either order of the bounds is accepted.
float Random::Range(float minInclusive, float maxInclusive) {
    double t = Unit();
    if (t == 1.0)
        return maxInclusive;
    double value = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t;
    float lo = std::min(minInclusive, maxInclusive);
    float hi = std::max(minInclusive, maxInclusive);
    return std::clamp(static_cast<float>(value), lo, hi);
}

float Random::Value() {
    return static_cast<float>(Unit());
}

// Rejection from the square rather than polar form: no sin, cos or sqrt, whose
// last bits differ between maths libraries, so a seed gives the same points
// everywhere.
Vector2 Random::InsideUnitCircle() {
    for (;;) {
        double x = Unit() * 2.0 - 1.0;
        double y = Unit() * 2.0 - 1.0;
        if (x * x + y * y <= 1.0)
            return Vector2(static_cast<float>(x), static_cast<float>(y));
    }
}

}  // namespace Engine
