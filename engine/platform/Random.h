#pragma once
// The shared pseudo-random source; seeded by --seed and by every test.
#include <cstdint>

namespace Engine {

struct Vector2;

class Random {
public:
    static void InitState(uint64_t seed);
    // Uniform in [minInclusive, maxExclusive); returns min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]
    static Vector2 InsideUnitCircle();
};

}  // namespace Engine
