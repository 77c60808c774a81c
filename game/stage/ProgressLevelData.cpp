/*
 * Looks up a level's need in the fixed table and spends experience on levels.
 */
#include "game/stage/ProgressLevelData.h"

namespace Quarn::Stage {

float ProgressLevelData::GetLevelNeedExp(int level) const {
    if (level < 0)
        return NEED_EXP.front();
    if (static_cast<size_t>(level) >= NEED_EXP.size())
        return NEED_EXP.back();
    return NEED_EXP[static_cast<size_t>(level)];
}

// The surplus carries over: 35 experience at level 0 costs 10 and leaves 25.
void ProgressLevelData::LevelUp() {
    float need = GetLevelNeedExp(_level);
    if (_currentExp < need)
        return;
    _currentExp -= need;
    ++_level;
}

void ProgressLevelData::Release() {
    _level = 0;
    _currentExp = 0.0f;
}

}  // namespace Quarn::Stage
