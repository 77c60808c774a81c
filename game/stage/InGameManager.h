#pragma once
// The stage run lives here: the coordinator that starts a stage, serves it to
// the other subsystems and leaves it again. It grows with the stage; for now
// it keeps the run's collected coins and diamonds and lends the currency
// manager the stage HUD's two counters.
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "framework/data/TableEnums.h"

namespace Engine {
class RectTransform;
}

namespace Quarn::Stage {

class InGameManager {
public:
    // Raised with the currency and the run's total that its counter should
    // now show.
    using CounterTextEvent = Engine::Event<void(Vexil::Mendro::ECurrency, int)>;

    static InGameManager& Instance();

    // The stage HUD's coin and diamond counters; null once the HUD is gone
    // (or before one registered).
    Engine::RectTransform* RTF_Coin() const { return _coinCounter.Get(); }
    Engine::RectTransform* RTF_Diamond() const { return _diamondCounter.Get(); }

    // Adds a dropped amount to the run's coins or diamonds; other currencies
    // are ignored.
    void UpdateCoin(Vexil::Mendro::ECurrency currency, int amount);
    // Makes the HUD's counter show the run's current total.
    void UpdateCoinText();
    void UpdateDiamondText();

    // The run's collected totals.
    int GetCoin() const { return _coin; }
    int GetDiamond() const { return _diamond; }

    // The seam a stage HUD plugs into until the HUD itself is built: it hands
    // over its two counter rectangles and listens to OnCounterText.
    void SetHUDCounters(Engine::RectTransform* coin, Engine::RectTransform* diamond);
    CounterTextEvent OnCounterText;

private:
    int _coin = 0;
    int _diamond = 0;
    Engine::Ref<Engine::RectTransform> _coinCounter;
    Engine::Ref<Engine::RectTransform> _diamondCounter;
};

}  // namespace Quarn::Stage
