#pragma once
// The HUD of one stage run and its one meeting point with the stage: the
// stage manager subscribes the stage model's operations to the events
// below and the handlers below to the model's events, and only then calls
// Init, which hands copies of these events to the sub-views. A handler
// added to an event after Init never reaches them. The view keeps no game
// state of its own.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "framework/data/TableEnums.h"
#include "game/stage/StageEvents.h"
#include "game/stage/StageResultDataContainer.h"
#include "game/stage/ui/PivotPanel.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Quarn::Data {
class SaveData_User;
}

namespace Quarn::Stage {

class BaseSkillInfo;
class FoodWatchReward;
class InGameSkillPanel;
class InGameTopPanel;
class InGameUnitPanel;
class StageResultView;
class TradeResearch;
class UnitUpgradeView;
class WarningPanel;
class WaveProgress;

class InGameMainView : public Quarn::Util::BehaviourBase {
public:
    // The food-advertisement panel shows once this unit is unlocked.
    static constexpr int FOOD_REWARD_UNIT_ID = 1003;

    static void RegisterFields(Engine::ComponentRegistration<InGameMainView>& r);
    const char* TypeName() const override { return "InGameMainView"; }

    // What the view expects of the stage (subscribed before Init).
    Engine::Event<void(int amount)> OnAddFood;
    Engine::Event<void()> OnAddResearch;
    Engine::Event<void()> OnTreeGrowEffect;
    PurchaseEventHandler OnConsumeFood;
    PurchaseEventHandler OnConsumeResearch;
    GetCurrentResource OnCurrentFood;
    GetCurrentResource OnCurrentResearch;
    StageToLobbyEventHandler OnStageToLobbyEvent;
    CreateUnitEventHandler OnCreateBattleUnit;

    // Screen space over the main camera, sorting layer "UI", order 100.
    void CanvasSetting();
    void Init(Quarn::Data::SaveData_User* userData, const std::string& stageName);
    // The tutorial steps and the result view released, the lobby event
    // cleared, the view destroyed.
    void Release();

    // Handlers of the stage model's events.
    void ShowResultPanel(const StageResultDataContainer& data);
    void TotalFoodTMP(float food);
    void TotalResearchTMP(float research);
    void EliteWaveWarning();
    void TradeViewObserverResearch();

    // Called by the stage manager.
    void ObserverTradeView();
    void CoinDropEffect(int coin);
    void DiamondDropEffect(int diamond);
    // Production stops, the top bar goes, the middle and bottom panels fade
    // out, the HUD's tutorial steps leave the queue unsaved; a second call
    // changes nothing.
    void EndStage();
    void InGameCoinHidePanel();
    Engine::RectTransform* RTF_Coin() const;
    Engine::RectTransform* RTF_Diamond() const;

    // Skills, forwarded to the unit panel.
    void HalfAgeUpgrade(float value);
    void UnitAutomaticProduction(float value, float time);
    void CreateUnitWithProbability(float value);
    void NextAgeRandomUnit(float value, Vexil::Mendro::EUnitType unitType);
    void RandomUpgradeUnit();
    void AddSkill(const std::shared_ptr<BaseSkillInfo>& info,
                  const std::shared_ptr<Engine::Sprite>& thumbnail, std::function<void()> callback);
    // Nothing in a stage calls it: the strip stays as the template has it.
    void ShowWavePanel(const std::shared_ptr<Engine::Sprite>& sprite, int count, float time,
                       bool isElite);
    void ReleaseBotPanel(const CreateUnitEventHandler& onCreateUnit,
                         const Engine::Event<void(int)>& onAddApple);

    InGameUnitPanel* UnitPanel() const { return unitPanel.Get(); }
    InGameTopPanel* TopPanel() const { return _topPanel.Get(); }
    StageResultView* ResultView() const { return _stageResultView.Get(); }
    WarningPanel* Warning() const { return _warningPanel.Get(); }
    UnitUpgradeView* UpgradeView() const { return _unitUpgradeView.Get(); }
    FoodWatchReward* FoodReward() const { return _foodWatchReward.Get(); }
    TradeResearch* ResearchTrade() const { return _researchTrade.Get(); }
    InGameSkillPanel* SkillPanel() const { return _skillPanel.Get(); }
    PivotPanel* Panel(EPanel type) const;
    Engine::Canvas* Canvas() const { return _canvas.Get(); }
    Engine::Button* MenuButton() const { return _menuButton.Get(); }
    bool IsInitialized() const { return _initialized; }

private:
    void InitPanels();
    void ReportMissingParts() const;
    void InitBotPanel(Quarn::Data::SaveData_User* userData);
    void InitFoodWatchReward(Quarn::Data::SaveData_User* userData);
    void InitTradeButtonView();

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Button> _menuButton;
    std::vector<Engine::Ref<PivotPanel>> _pivotPanels;
    Engine::Ref<StageResultView> _stageResultView;
    Engine::Ref<UnitUpgradeView> _unitUpgradeView;
    Engine::Ref<InGameTopPanel> _topPanel;
    Engine::Ref<InGameUnitPanel> unitPanel;
    Engine::Ref<WaveProgress> _waveProgress;
    Engine::Ref<FoodWatchReward> _foodWatchReward;
    Engine::Ref<TradeResearch> _researchTrade;
    Engine::Ref<InGameSkillPanel> _skillPanel;
    Engine::Ref<WarningPanel> _warningPanel;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    std::map<EPanel, Engine::Ref<PivotPanel>> _panels;
    bool _initialized = false;
};

}  // namespace Quarn::Stage
