#pragma once
// The HUD's bottom panel. It runs the run's two production loops (food from
// the barn and the orchard every supply period, a research point each time
// the research bar fills), shows both counters and owns one buy button per
// unit line. It holds no counters: food and research live in the stage
// model, reached through the handlers the HUD copies in at its start.
#include <memory>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Routine.h"
#include "engine/task/Task.h"
#include "framework/data/TableEnums.h"
#include "game/stage/StageEvents.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Quarn::Data {
class ITutorialData;
class IUpgradeable;
class IUserUnit;
}  // namespace Quarn::Data

namespace Quarn::Tutorial {
class FirstUnitSpawnTutorial;
}

namespace Quarn::Stage {

class UnitPanel;
class UnitUpgradeView;

class InGameUnitPanel : public Quarn::Util::BehaviourBase {
public:
    using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;

    // How long before each food arrival the trees start growing.
    static constexpr float GROW_EFFECT_LEAD = 1.5f;

    static void RegisterFields(Engine::ComponentRegistration<InGameUnitPanel>& r);
    const char* TypeName() const override { return "InGameUnitPanel"; }
    ~InGameUnitPanel() override;

    CreateUnitEventHandler OnCreateUnit;
    Engine::Event<void(int)> OnAddApple;
    Engine::Event<void()> OnAddResearch;
    Engine::Event<void()> OnAppleGrowEffect;
    // Despite its name, the food.
    GetCurrentResource OnGetCurrentCoin;
    GetCurrentResource OnGetCurrentResearch;
    PurchaseEventHandler OnConsumeCoin;
    PurchaseEventHandler OnConsumeResearch;

    // Starts both loops and sets the buttons up; `upgradeable` is not read.
    void Init(Quarn::Data::IUserUnit* userData, Quarn::Data::IUpgradeable* upgradeable,
              Quarn::Data::ITutorialData* tutorialData, UnitUpgradeView* upgradeView);
    // Both loops and every routine of the panel stop.
    void Release();

    void RefreshCoinTMP(float food);
    void UpdateFoodTMP(float food) { RefreshCoinTMP(food); }
    void UpdateResearchTMP(float research);
    void RefreshUpgradeButton();
    void CheckNextUpgrade();

    // Skills.
    void HalfAgeUpgrade(float value);
    void UnitAutomaticProduction(float value, float time);
    void CreateUnitWithProbability(float value);
    void NextAgeRandomUnit(float value, Vexil::Mendro::EUnitType unitType);
    void RandomUpgradeUnit() { _isRandomNextAge = true; }

    const std::vector<Engine::Ref<UnitPanel>>& Buttons() const { return _createUnitButtons; }
    bool IsRandomNextAge() const { return _isRandomNextAge; }
    bool IsProducing() const { return _updateCoinToken != nullptr; }
    bool IsResearching() const { return _updateResearchToken != nullptr; }
    bool IsAutomaticProduction() const { return static_cast<bool>(_coAutomaticProduction); }
    Engine::Text* FoodText() const { return _totalFoodTMP.Get(); }
    Engine::Text* ResearchText() const { return _totalResearchTMP.Get(); }
    Engine::Image* FoodFill() const { return _foodFill.Get(); }
    Engine::Image* ResearchFill() const { return _researchFill.Get(); }
    UnitUpgradeView* UpgradeView() const { return _upgradeView; }

private:
    Engine::Task<void> FoodLoop(Engine::CancellationToken token);
    Engine::Task<void> ResearchLoop(Engine::CancellationToken token);
    void InitCreateButton();
    bool SetUpButton(UnitPanel& button);
    void CheckCreateButtonInteractable(UnitPanel& button);
    void BuyUnit(UnitPanel& button);
    void EvolveClick(UnitPanel& button);
    void RequestEvolution(UnitPanel& button);
    void ApplyEvolution(UnitPanel& button, Vexil::Mendro::EUnit unit, int createCost);
    static std::shared_ptr<Engine::Sprite> TierSprite(const Sprites& sprites, int tier);
    bool IsLineOpen(Vexil::Mendro::EUnitType type);
    Engine::Routine AutomaticProduction(float time);
    static void Cancel(std::unique_ptr<Engine::CancellationTokenSource>& source);

    Engine::Ref<Engine::Image> _foodFill;
    Engine::Ref<Engine::Image> _researchFill;
    Sprites _createButtonUpSprites;
    Sprites _createButtonDownSprites;
    std::vector<Engine::Ref<UnitPanel>> _createUnitButtons;
    Sprites _createButtonSprites;
    Sprites _upgradeOnOffSprites;
    Sprites _buttonLockSprites;
    Engine::Ref<Engine::Text> _totalFoodTMP;
    Engine::Ref<Engine::Text> _totalResearchTMP;
    Engine::Ref<Quarn::Tutorial::FirstUnitSpawnTutorial> _firstSpawnTutorial;
    bool _isRandomNextAge = false;
    std::unique_ptr<Engine::CancellationTokenSource> _updateCoinToken;
    std::unique_ptr<Engine::CancellationTokenSource> _updateResearchToken;
    Engine::RoutineHandle _coAutomaticProduction;
    Quarn::Data::IUserUnit* _userData = nullptr;
    UnitUpgradeView* _upgradeView = nullptr;
};

}  // namespace Quarn::Stage
