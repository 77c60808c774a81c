/*
 * Sums the chances, draws a number up to that total and walks the entries until the running sum
 * reaches it.
 */
#include "game/data/GachaItemList.h"

#include "engine/core/Log.h"
#include "engine/platform/Random.h"

namespace Quarn::GachaItem {

std::shared_ptr<GachaProbability> GachaItemList::GetGachaItem() const {
    float total = 0.0f;
    for (const auto& entry : _probabilities)
        total += entry->Chance;
    return GetGachaItemAt(Engine::Random::Range(0.0f, total));
}

std::shared_ptr<GachaProbability> GachaItemList::GetGachaItemAt(float draw) const {
    float running = 0.0f;
    for (const auto& entry : _probabilities) {
        running += entry->Chance;
        // With chances 1, 3 and 6, a draw of 3.5 passes 1 and stops at 4, the second entry.
        if (draw <= running)
            return entry;
    }
    Engine::Log::Error("가중치의 총 합이 0입니다. 리스트를 확인하거나 확률을 확인해주세요");
    return nullptr;
}

}  // namespace Quarn::GachaItem
