#include "presentation/util/RandomUitl.h"

#include "engine/platform/Random.h"

namespace Quarn::Util {
namespace {

constexpr int32_t DRAW_STEPS = 1 << 24;  // a float's significand: every step is exact

// Uniform in [0, 1): a draw that reached 1 would pick the last index even
// when its weight is 0, so weights (1, 0) could give 1.
float UnitDraw() {
    return static_cast<float>(Engine::Random::Range(0, DRAW_STEPS)) /
           static_cast<float>(DRAW_STEPS);
}

// Sums and comparisons in single precision, as the weights are authored.
template <class W>
int32_t Choose(std::span<const W> probs) {
    if (probs.empty())
        return -1;
    float sum = 0.0f;
    for (W weight : probs)
        sum += static_cast<float>(weight);
    float r = UnitDraw() * sum;
    for (size_t i = 0; i < probs.size(); ++i) {
        float weight = static_cast<float>(probs[i]);
        if (r < weight)
            return static_cast<int32_t>(i);
        r -= weight;
    }
    return static_cast<int32_t>(probs.size() - 1);
}

}  // namespace

int32_t RandomUitl::RandomWeightChoose(std::span<const int32_t> probs) {
    return Choose(probs);
}

int32_t RandomUitl::RandomWeightChoose(std::span<const float> probs) {
    return Choose(probs);
}

}  // namespace Quarn::Util
