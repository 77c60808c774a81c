#pragma once
// A weighted random choice over the shared random source.
#include <cstdint>
#include <span>

namespace Quarn::Util {

class RandomUitl {
public:
    // The index drawn with probability weight / sum (a draw in [0, 1) times
    // the sum, so a weight of 0 is never drawn while another weight is
    // positive); the last index when every weight is 0; -1 for no weights.
    static int32_t RandomWeightChoose(std::span<const int32_t> probs);
    static int32_t RandomWeightChoose(std::span<const float> probs);
};

}  // namespace Quarn::Util
