#include "game/stage/InGameManager.h"

#include <memory>

#include "engine/core/StaticReset.h"
#include "engine/scene/RectTransform.h"

namespace Quarn::Stage {

using Vexil::Mendro::ECurrency;

InGameManager& InGameManager::Instance() {
    static std::unique_ptr<InGameManager> instance;
    if (!instance) {
        instance = std::make_unique<InGameManager>();
        Engine::StaticReset::Register("Quarn::Stage::InGameManager", [] { instance.reset(); });
    }
    return *instance;
}

void InGameManager::UpdateCoin(ECurrency currency, int amount) {
    if (currency == ECurrency::Coin) {
        _coin += amount;
    } else if (currency == ECurrency::Diamond) {
        _diamond += amount;
    }
}

void InGameManager::UpdateCoinText() {
    OnCounterText.Invoke(ECurrency::Coin, _coin);
}

void InGameManager::UpdateDiamondText() {
    OnCounterText.Invoke(ECurrency::Diamond, _diamond);
}

void InGameManager::SetHUDCounters(Engine::RectTransform* coin, Engine::RectTransform* diamond) {
    _coinCounter = Engine::Ref<Engine::RectTransform>(coin);
    _diamondCounter = Engine::Ref<Engine::RectTransform>(diamond);
}

}  // namespace Quarn::Stage
