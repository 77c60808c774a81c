#include "presentation/util/RandomUitl.h"

#include "engine/platform/Random.h"

namespace Quarn::Util {
namespace {

// Sums and comparisons in single precision, as the weights are authored.
template <class W>
int32_t Choose(std::span<const W> probs) {
    if (probs.empty())
        return -1;
    float sum = 0.0f;
    for (W weight : probs)
        sum += static_cast<float>(weight);
    float r = Engine::Random::Value() * sum;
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
