/*
 * Trades research for food through three outside events: one reads the research held, one spends
 * it and one hands over the apples. Init takes the food amount from the config and wires the
 * button, and a press goes through Trade. The button's state is worked out again only when
 * ObserverButtonInteractable is called, so code that changes the research elsewhere has to call
 * it.
 */
#include "game/stage/ui/TradeResearch.h"

#include "engine/assets/AssetFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"
#include "framework/data/ConfigValues.h"

namespace Quarn::Stage {

using VexilFramework::Util::Format;

ZEMBRANT_REGISTER_COMPONENT(TradeResearch, "TradeResearch", TradeResearch::RegisterFields(r));

void TradeResearch::RegisterFields(Engine::ComponentRegistration<TradeResearch>& r) {
    r.Field("_tradeBTN", &TradeResearch::_tradeBTN);
    r.Field("_researchAmountTMP", &TradeResearch::_researchAmountTMP);
    r.Field("_appleAmountTMP", &TradeResearch::_appleAmountTMP);
    r.Field("_onOffSprites", &TradeResearch::_onOffSprites);
}

// OnGetResearch has to be set before this call, or the button starts unusable. Call it once: each
// call adds another click listener.
void TradeResearch::Init(bool) {
    using Vexil::Mendro::ConfigValues;
    ObserverButtonInteractable();
    _appleAmount = ConfigValues::GetIntValue(ConfigValues::KEY_BEAKER_TO_APPLE);
    if (Engine::Text* research = _researchAmountTMP.Get())
        research->SetText(Format("{0}", TRADE_RESEARCH));
    if (Engine::Text* apples = _appleAmountTMP.Get())
        apples->SetText(Format("{0}", _appleAmount));
    if (Engine::Button* button = _tradeBTN.Get())
        button->onClick.AddListener([this] { Trade(); });
}

void TradeResearch::ObserverButtonInteractable() {
    bool usable =
        !OnGetResearch.Empty() && OnGetResearch.Invoke() >= static_cast<float>(TRADE_RESEARCH);
    Engine::Button* button = _tradeBTN.Get();
    if (button == nullptr)
        return;
    button->interactable = usable;
    size_t face = usable ? 0 : 1;
    if (Engine::Image* image = button->GetComponent<Engine::Image>()) {
        if (face < _onOffSprites.size())
            image->sprite = _onOffSprites[face];
    }
}

void TradeResearch::Trade() {
    // The amount is not checked here; the interactable flag stands in for that, so the refresh has
    // to follow the spending.
    OnConsumeResearch.Invoke(TRADE_RESEARCH);
    OnAddAppleAmount.Invoke(_appleAmount);
    ObserverButtonInteractable();
}

}  // namespace Quarn::Stage
