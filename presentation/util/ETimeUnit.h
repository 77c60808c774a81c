/*
 * Names the unit of a count that is converted to seconds.
 */
#pragma once
#include <cstdint>

namespace Quarn::Util {

enum class ETimeUnit : int32_t {
    Seconds = 0,
    Minutes = 1,
    Hours = 2,
};

}  // namespace Quarn::Util
