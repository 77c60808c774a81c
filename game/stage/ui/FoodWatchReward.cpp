/*
 * Fills in the reward's amounts, decides how the watch button may be reached, and pays out through
 * two events. A press goes to Click, which either shows an advertisement first or goes straight to
 * WatchReward. Subscribers have to be added before the press, since the events are raised just
 * once a run.
 */
#include "game/stage/ui/FoodWatchReward.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"
#include "framework/data/ConfigValues.h"
#include "game/stage/tutorial/StageTutorialSteps.h"
#include "game/stage/ui/RewardAmounts.h"
#include "services/ads/WatchRewardManager.h"

namespace Quarn::Stage {

using VexilFramework::Util::Format;

ZEMBRANT_REGISTER_COMPONENT(FoodWatchReward, "FoodWatchReward", FoodWatchReward::RegisterFields(r));

void FoodWatchReward::RegisterFields(Engine::ComponentRegistration<FoodWatchReward>& r) {
    r.Field("_watchButton", &FoodWatchReward::_watchButton);
    r.Field("_foodTMP", &FoodWatchReward::_foodTMP);
    r.Field("_researchTMP", &FoodWatchReward::_researchTMP);
    r.Field("_tutorial", &FoodWatchReward::_tutorial);
}

void FoodWatchReward::Init(bool active, bool isSuccessTutorial) {
    using Vexil::Mendro::ConfigValues;
    _foodAmount = AdRewardFoodAmount();
    _researchAmount = ConfigValues::GetIntValue(ConfigValues::KEY_REWARD_RESEARCH);
    _isSuccessTutorial = isSuccessTutorial;
    _rewarded = false;
    if (Engine::Text* food = _foodTMP.Get())
        food->SetText(Format("+ {0}", _foodAmount));
    if (Engine::Text* research = _researchTMP.Get())
        research->SetText(Format("+ {0}", _researchAmount));
    if (!active) {
        GetGameObject()->SetActive(false);
        return;
    }
    // Without a button the panel stays open, but the tutorial is not started.
    Engine::Button* button = _watchButton.Get();
    if (button == nullptr)
        return;
    if (!isSuccessTutorial) {
        button->GetGameObject()->SetActive(false);
        if (Quarn::Tutorial::FirstADWatchTutorial* tutorial = _tutorial.Get())
            tutorial->Initialize();
    }
    // Added even when the button was just hidden, because the tutorial's highlighted copy stands
    // in for it.
    button->onClick.AddListener([this] { Click(); });
}

void FoodWatchReward::Click() {
    if (!_isSuccessTutorial) {
        WatchReward();
        return;
    }
    // The panel may be gone by the time the advertisement ends, so the callback looks it up again.
    Engine::Ref<FoodWatchReward> self(this);
    Quarn::Ads::WatchRewardManager::Instance()->Watch(
        [self] {
            if (FoodWatchReward* panel = self.Get())
                panel->WatchReward();
        },
        REWARD_ITEM);
}

// The research label shows the configured amount, and that is what the
// reward grants: one raise per point.
void FoodWatchReward::WatchReward() {
    if (_rewarded)
        return;
    // Set before the events are raised, so a second press or a late advertisement callback grants
    // nothing more.
    _rewarded = true;
    OnFoodReward.Invoke(_foodAmount);
    // An amount of 3 raises the event three times; zero raises it not at all.
    for (int i = 0; i < _researchAmount; ++i)
        OnResearchReward.Invoke();
    GetGameObject()->SetActive(false);
}

}  // namespace Quarn::Stage
