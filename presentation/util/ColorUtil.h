/*
 * Holds five opaque colours as compile-time constants, and the array of them that the random pick
 * draws from.
 */
#pragma once
// The projectile palette.
#include <array>

#include "presentation/util/Color32.h"

namespace Quarn::Util {

class ColorUtil {
public:
    static constexpr Color32 Purple{189, 104, 255, 255};
    static constexpr Color32 Orange{255, 132, 33, 255};
    static constexpr Color32 NeonGreen{187, 255, 23, 255};
    static constexpr Color32 Pink{255, 98, 172, 255};
    static constexpr Color32 SkyBlue{92, 194, 228, 255};

    // One of the five, each as likely.
    static Color32 RandomProjectTileColor();

private:
    // The pick takes its range from this array's size, so a new colour is drawn only once it is
    // listed here.
    static constexpr std::array<Color32, 5> _projectileColors{Purple, Orange, NeonGreen, Pink,
                                                              SkyBlue};
};

}  // namespace Quarn::Util
