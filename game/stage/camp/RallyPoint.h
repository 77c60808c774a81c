#pragma once
// Formation slots around a centre: rows of at most maxUnitsPerRow, filled
// from the middle outwards (0, +1, -1, +2, -2...), each row one spacing
// below the last. Nothing in a stage forms units up yet.
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace Engine {
class Transform;
}

namespace Quarn::Stage {

class RallyPoint {
public:
    RallyPoint(float unitSpacing, Engine::Transform* centerTransform, int maxUnitsPerRow);

    // The first free slot, or a new one at the end: (index, position).
    std::pair<int, Engine::Vector2> GetRallyPoint();
    // Frees a slot; an index outside the list, or none, frees nothing.
    void ReturnRallyPoint(std::optional<int> index = std::nullopt);
    void ClearRallyPoint();

    // The place of slot `index` around the centre now.
    Engine::Vector2 SlotPosition(int index) const;
    size_t SlotCount() const { return _usedUnits.size(); }

private:
    Engine::Ref<Engine::Transform> _centerTransform;
    float _unitSpacing;
    int _maxUnitsPerRow;
    int _currentIndex = 0;
    std::vector<bool> _usedUnits;
};

}  // namespace Quarn::Stage
