#pragma once
// The research trade button: one research point for a crate of food, usable
// while the stage holds at least one point.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "game/stage/StageEvents.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Button;
class Sprite;
class Text;
}  // namespace Engine

namespace Quarn::Stage {

class TradeResearch : public Quarn::Util::BehaviourBase {
public:
    static constexpr int TRADE_RESEARCH = 1;

    static void RegisterFields(Engine::ComponentRegistration<TradeResearch>& r);
    const char* TypeName() const override { return "TradeResearch"; }

    PurchaseEventHandler OnConsumeResearch;
    GetCurrentResource OnGetResearch;
    Engine::Event<void(int)> OnAddAppleAmount;

    void Init(bool = true);
    void ObserverButtonInteractable();

    int AppleAmount() const { return _appleAmount; }
    Engine::Button* TradeButton() const { return _tradeBTN.Get(); }

private:
    void Trade();

    Engine::Ref<Engine::Button> _tradeBTN;
    Engine::Ref<Engine::Text> _researchAmountTMP;
    Engine::Ref<Engine::Text> _appleAmountTMP;
    std::vector<std::shared_ptr<Engine::Sprite>> _onOffSprites;
    int _appleAmount = 0;
};

}  // namespace Quarn::Stage
