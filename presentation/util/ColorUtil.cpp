/*
 * Picks a projectile colour by indexing the fixed palette with a random integer.
 */
#include "presentation/util/ColorUtil.h"

#include "engine/platform/Random.h"

namespace Quarn::Util {

Color32 ColorUtil::RandomProjectTileColor() {
    // The upper bound is exclusive, so the index stays within 0 to 4.
    int index = Engine::Random::Range(0, static_cast<int>(_projectileColors.size()));
    return _projectileColors[static_cast<size_t>(index)];
}

}  // namespace Quarn::Util
