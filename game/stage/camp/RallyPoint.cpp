/*
 * Hands out numbered formation places and takes them back. A slot's number is its position in
 * _usedUnits, and returned slots go out again, lowest first, before the list grows. Places are
 * worked out from the centre at the time of the call, so one already handed out does not follow a
 * moving centre.
 */
#include "game/stage/camp/RallyPoint.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace Quarn::Stage {

// At least one per row, since SlotPosition divides by this count.
RallyPoint::RallyPoint(float unitSpacing, Engine::Transform* centerTransform, int maxUnitsPerRow)
    : _centerTransform(centerTransform),
      _unitSpacing(unitSpacing),
      _maxUnitsPerRow(std::max(1, maxUnitsPerRow)) {}

std::pair<int, Engine::Vector2> RallyPoint::GetRallyPoint() {
    for (size_t i = 0; i < _usedUnits.size(); ++i) {
        if (!_usedUnits[i]) {
            _usedUnits[i] = true;
            return {static_cast<int>(i), SlotPosition(static_cast<int>(i))};
        }
    }
    // _currentIndex stays equal to _usedUnits.size(), so the new number matches the entry pushed
    // next.
    int index = _currentIndex++;
    _usedUnits.push_back(true);
    return {index, SlotPosition(index)};
}

Engine::Vector2 RallyPoint::SlotPosition(int index) const {
    // With 5 per row and spacing 1.5, index 8 is row 1, column 3: two steps right and one row
    // down, (x + 3, y - 1.5). A missing centre counts as the origin.
    int row = index / _maxUnitsPerRow;
    int column = index % _maxUnitsPerRow;
    int steps = (column + 1) / 2;
    float offset = static_cast<float>(column % 2 == 1 ? steps : -steps);
    Engine::Transform* centre = _centerTransform.Get();
    Engine::Vector3 at = centre != nullptr ? centre->Position() : Engine::Vector3();
    return Engine::Vector2(at.x + offset * _unitSpacing,
                           at.y - static_cast<float>(row) * _unitSpacing);
}

void RallyPoint::ReturnRallyPoint(std::optional<int> index) {
    if (!index || *index < 0 || static_cast<size_t>(*index) >= _usedUnits.size())
        return;
    _usedUnits[static_cast<size_t>(*index)] = false;
}

// Numbers given out before a clear must not be returned after it, as they may then name another
// unit's slot.
void RallyPoint::ClearRallyPoint() {
    _usedUnits.clear();
    _currentIndex = 0;
}

}  // namespace Quarn::Stage
