#pragma once
// The food-advertisement panel: once a run, for a watched advertisement,
// a crate of food and the research its label shows. Before the first
// advertisement tutorial is done the button is reached only through the
// tutorial's highlighted copy, and the reward comes without an
// advertisement.
#include "engine/core/Event.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Quarn::Tutorial {
class FirstADWatchTutorial;
}

namespace Quarn::Stage {

class FoodWatchReward : public Quarn::Util::BehaviourBase {
public:
    static constexpr const char* REWARD_ITEM = "StartPack";

    static void RegisterFields(Engine::ComponentRegistration<FoodWatchReward>& r);
    const char* TypeName() const override { return "FoodWatchReward"; }

    Engine::Event<void(int)> OnFoodReward;
    // Raised once for each research point of the reward.
    Engine::Event<void()> OnResearchReward;

    void Init(bool active, bool isSuccessTutorial);
    void WatchReward();

    int FoodAmount() const { return _foodAmount; }
    int ResearchAmount() const { return _researchAmount; }
    Engine::Button* WatchButton() const { return _watchButton.Get(); }
    Quarn::Tutorial::FirstADWatchTutorial* Tutorial() const { return _tutorial.Get(); }

private:
    void Click();

    Engine::Ref<Engine::Button> _watchButton;
    Engine::Ref<Engine::Text> _foodTMP;
    Engine::Ref<Engine::Text> _researchTMP;
    Engine::Ref<Quarn::Tutorial::FirstADWatchTutorial> _tutorial;
    int _foodAmount = 0;
    int _researchAmount = 0;
    bool _isSuccessTutorial = false;
    bool _rewarded = false;
};

}  // namespace Quarn::Stage
