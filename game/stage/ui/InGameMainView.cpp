/*
 * Builds the stage's HUD by wiring its panels to each other and to the events the view exposes,
 * then passes calls from the stage on to the panel concerned. Init first indexes the pivot panels
 * by type, then starts the views, and last connects the unit, reward and trade panels. Those three
 * share research: when one of them changes it, the others' buttons are refreshed. Most forwarding
 * methods do nothing when their panel is absent. EndStage quiets the HUD while keeping it alive,
 * and Release destroys it.
 */
#include "game/stage/ui/InGameMainView.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/data/EnumNames.h"
#include "game/data/ETutorial.h"
#include "game/data/SaveData_User.h"
#include "game/popups/EPopup.h"
#include "game/popups/PopupManager.h"
#include "game/stage/LayerFilter.h"
#include "game/stage/tutorial/StageTutorialSteps.h"
#include "game/stage/ui/FoodWatchReward.h"
#include "game/stage/ui/InGameSkillPanel.h"
#include "game/stage/ui/InGameTopPanel.h"
#include "game/stage/ui/InGameUnitPanel.h"
#include "game/stage/ui/StageResultView.h"
#include "game/stage/ui/TradeResearch.h"
#include "game/stage/ui/UnitUpgradeView.h"
#include "game/stage/ui/WarningPanel.h"
#include "game/stage/ui/WaveProgress.h"
#include "presentation/util/CameraUtil.h"

namespace Quarn::Stage {

ZEMBRANT_REGISTER_COMPONENT(InGameMainView, "InGameMainView", InGameMainView::RegisterFields(r));

void InGameMainView::RegisterFields(Engine::ComponentRegistration<InGameMainView>& r) {
    r.Field("_canvas", &InGameMainView::_canvas);
    r.Field("_menuButton", &InGameMainView::_menuButton);
    r.Field("_pivotPanels", &InGameMainView::_pivotPanels);
    r.Field("_stageResultView", &InGameMainView::_stageResultView);
    r.Field("_unitUpgradeView", &InGameMainView::_unitUpgradeView);
    r.Field("_topPanel", &InGameMainView::_topPanel);
    r.Field("unitPanel", &InGameMainView::unitPanel);
    r.Field("_waveProgress", &InGameMainView::_waveProgress);
    r.Field("_foodWatchReward", &InGameMainView::_foodWatchReward);
    r.Field("_researchTrade", &InGameMainView::_researchTrade);
    r.Field("_skillPanel", &InGameMainView::_skillPanel);
    r.Field("_warningPanel", &InGameMainView::_warningPanel);
    r.Field("_canvasGroup", &InGameMainView::_canvasGroup);
}

// Init does not call this, so it is a separate step for the HUD's owner. Screen-space camera mode
// draws through worldCamera, which is why the two are set together.
void InGameMainView::CanvasSetting() {
    Engine::Canvas* canvas = _canvas.Get();
    if (canvas == nullptr)
        return;
    canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Quarn::Util::CameraUtil::MainCamera();
    canvas->sortingLayerName = LayerFilter::SORTING_LAYER_UI;
    canvas->sortingOrder = LayerFilter::MAIN_VIEW_LAYER_ORDER;
}

// A template without one of its views runs without it and says so once.
void InGameMainView::ReportMissingParts() const {
    std::string missing;
    // Collects the names into one line, so two absent views give "_topPanel, _skillPanel" and a
    // single error.
    auto need = [&missing](bool present, const char* name) {
        if (!present)
            missing += missing.empty() ? name : std::string(", ") + name;
    };
    need(_stageResultView.Get() != nullptr, "_stageResultView");
    need(_unitUpgradeView.Get() != nullptr, "_unitUpgradeView");
    need(_topPanel.Get() != nullptr, "_topPanel");
    need(unitPanel.Get() != nullptr, "unitPanel");
    need(_foodWatchReward.Get() != nullptr, "_foodWatchReward");
    need(_researchTrade.Get() != nullptr, "_researchTrade");
    need(_skillPanel.Get() != nullptr, "_skillPanel");
    need(_warningPanel.Get() != nullptr, "_warningPanel");
    need(_menuButton.Get() != nullptr, "_menuButton");
    for (EPanel type : {EPanel::Top, EPanel::Middle, EPanel::Bottom, EPanel::Full})
        need(Panel(type) != nullptr, EPanelName(type));
    if (!missing.empty())
        Engine::Log::Error("InGameMainView: the HUD template has no " + missing +
                           "; the HUD runs without them");
}

// The view's own events need their handlers before this call, because the panels are given them
// here; a handler added afterwards does not reach the unit panel.
void InGameMainView::Init(Quarn::Data::SaveData_User* userData, const std::string& stageName) {
    // Has to come before the report, which looks the pivot panels up in the map this fills.
    InitPanels();
    ReportMissingParts();
    if (StageResultView* result = _stageResultView.Get())
        result->Init(OnStageToLobbyEvent);
    if (UnitUpgradeView* upgrade = _unitUpgradeView.Get())
        upgrade->Init();
    if (WarningPanel* warning = _warningPanel.Get())
        warning->Init();
    if (InGameTopPanel* top = _topPanel.Get())
        top->Init(stageName);
    if (InGameSkillPanel* skills = _skillPanel.Get())
        skills->Init();
    if (Engine::Button* menu = _menuButton.Get()) {
        menu->onClick.AddListener([] {
            Quarn::Popup::PopupManager::Instance().ShowPopup(Quarn::Popup::EPopup::InGameSetting);
        });
        menu->onClick.AddListener([] { Engine::Log::Info("메뉴 버튼 클릭"); });
    }
    InitBotPanel(userData);
    InitFoodWatchReward(userData);
    InitTradeButtonView();
    _initialized = true;
}

// Clears the map first, so a second call rebuilds it. Empty entries are skipped.
void InGameMainView::InitPanels() {
    _panels.clear();
    for (const auto& entry : _pivotPanels) {
        PivotPanel* panel = entry.Get();
        if (panel == nullptr)
            continue;
        // The first panel of a type wins. A second one of the same type is logged, left out of the
        // map and not initialised.
        if (_panels.count(panel->PanelType()) != 0) {
            Engine::Log::Error(std::string(EPanelName(panel->PanelType())) + " : 중복 패널");
            continue;
        }
        _panels[panel->PanelType()] = Engine::Ref<PivotPanel>(panel);
        panel->Init();
    }
}

// The unit panel takes copies of the view's handlers as they stand now.
void InGameMainView::InitBotPanel(Quarn::Data::SaveData_User* userData) {
    InGameUnitPanel* panel = unitPanel.Get();
    if (panel == nullptr)
        return;
    panel->OnAddApple.Add(OnAddFood);
    panel->OnAddResearch.Add(OnAddResearch);
    // Added after the view's own handler, so the research is booked before the trade button is
    // asked to look at it. The Ref covers a trade view that is destroyed before the unit panel.
    Engine::Ref<TradeResearch> trade = _researchTrade;
    panel->OnAddResearch.Add([trade] {
        if (TradeResearch* view = trade.Get())
            view->ObserverButtonInteractable();
    });
    panel->OnCreateUnit.Add(OnCreateBattleUnit);
    panel->OnGetCurrentResearch.Add(OnCurrentResearch);
    panel->OnGetCurrentCoin.Add(OnCurrentFood);
    panel->OnConsumeCoin.Add(OnConsumeFood);
    panel->OnConsumeResearch.Add(OnConsumeResearch);
    panel->OnAppleGrowEffect.Add(OnTreeGrowEffect);
    // Comes after all the handlers are in place, so anything the panel asks for while starting up
    // finds them. Without user data it gets null for the unit and tutorial data.
    panel->Init(userData != nullptr ? &userData->UnitData() : nullptr, nullptr,
                userData != nullptr ? &userData->TutorialData() : nullptr, _unitUpgradeView.Get());
}

// The panel shows once unit 1003 is unlocked; before the first-ad tutorial
// its reward comes through the tutorial without an advertisement.
void InGameMainView::InitFoodWatchReward(Quarn::Data::SaveData_User* userData) {
    FoodWatchReward* reward = _foodWatchReward.Get();
    if (reward == nullptr)
        return;
    // Without user data both flags are false, and the reward panel closes itself in its Init.
    bool active = userData != nullptr && userData->UnitData().IsUnlockedUnit(FOOD_REWARD_UNIT_ID);
    bool tutorialDone = userData != nullptr && userData->TutorialData().IsSuccessTutorial(
                                                   Quarn::Data::ETutorial::FirstAdWatch);
    reward->OnFoodReward.Add(OnAddFood);
    reward->OnResearchReward.Add(OnAddResearch);
    Engine::Ref<InGameUnitPanel> panel = unitPanel;
    // The event is raised once per research point, so a reward of 3 adds a point and refreshes the
    // upgrade button three times over.
    reward->OnResearchReward.Add([panel] {
        if (InGameUnitPanel* shown = panel.Get())
            shown->RefreshUpgradeButton();
    });
    reward->Init(active, tutorialDone);
}

// Links the trade view with the unit and reward panels in both directions: research spent or
// gained there refreshes the trade button, and a trade refreshes the upgrade button. Without a
// trade view none of these links are made.
void InGameMainView::InitTradeButtonView() {
    TradeResearch* trade = _researchTrade.Get();
    if (trade == nullptr)
        return;
    Engine::Ref<TradeResearch> tradeRef(trade);
    auto refresh = [tradeRef] {
        if (TradeResearch* view = tradeRef.Get())
            view->ObserverButtonInteractable();
    };
    // InitBotPanel has already added the handler that spends the research, so this refresh is
    // added behind it. The lambda drops the amount, which the refresh does not need.
    if (InGameUnitPanel* panel = unitPanel.Get())
        panel->OnConsumeResearch.Add([refresh](int) { refresh(); });
    if (FoodWatchReward* reward = _foodWatchReward.Get())
        reward->OnResearchReward.Add(refresh);
    trade->OnConsumeResearch.Add(OnConsumeResearch);
    trade->OnAddAppleAmount.Add(OnAddFood);
    trade->OnGetResearch.Add(OnCurrentResearch);
    Engine::Ref<InGameUnitPanel> panel = unitPanel;
    // Also added behind the view's spending handler, so the upgrade button is judged by what is
    // left after the trade.
    trade->OnConsumeResearch.Add([panel](int) {
        if (InGameUnitPanel* shown = panel.Get())
            shown->RefreshUpgradeButton();
    });
    trade->Init(true);
}

// Gives null both for a type that was never registered and for a panel that has since been
// destroyed, so callers check a single result.
PivotPanel* InGameMainView::Panel(EPanel type) const {
    auto found = _panels.find(type);
    return found == _panels.end() ? nullptr : found->second.Get();
}

void InGameMainView::Release() {
    // The steps are found through the HUD's object, so they leave the queue while it still exists;
    // destroying it comes last.
    Quarn::Tutorial::StageTutorialStep::ReleaseSteps(GetGameObject());
    if (StageResultView* result = _stageResultView.Get())
        result->Release();
    if (WaveProgress* waves = _waveProgress.Get())
        waves->Release();
    OnStageToLobbyEvent.Clear();
    Engine::Destroy(GetGameObject());
}

void InGameMainView::ShowResultPanel(const StageResultDataContainer& data) {
    if (StageResultView* result = _stageResultView.Get())
        result->Show(data);
}

void InGameMainView::TotalFoodTMP(float food) {
    if (InGameUnitPanel* panel = unitPanel.Get())
        panel->RefreshCoinTMP(food);
}

void InGameMainView::TotalResearchTMP(float research) {
    if (InGameUnitPanel* panel = unitPanel.Get())
        panel->UpdateResearchTMP(research);
}

void InGameMainView::EliteWaveWarning() {
    if (WarningPanel* warning = _warningPanel.Get())
        warning->Show();
}

void InGameMainView::TradeViewObserverResearch() {
    if (TradeResearch* trade = _researchTrade.Get())
        trade->ObserverButtonInteractable();
}

void InGameMainView::ObserverTradeView() {
    TradeViewObserverResearch();
}

void InGameMainView::ShowWavePanel(const std::shared_ptr<Engine::Sprite>& sprite, int count,
                                   float time, bool isElite) {
    if (WaveProgress* waves = _waveProgress.Get())
        waves->SetWaveProgress(sprite, count, time, isElite);
}

// Without a skill panel the card is not shown and the callback is dropped without being called.
void InGameMainView::AddSkill(const std::shared_ptr<BaseSkillInfo>& info,
                              const std::shared_ptr<Engine::Sprite>& thumbnail,
                              std::function<void()> callback) {
    if (InGameSkillPanel* skills = _skillPanel.Get())
        skills->AddSkillCard(info, thumbnail, std::move(callback));
}

void InGameMainView::CoinDropEffect(int coin) {
    if (InGameTopPanel* top = _topPanel.Get())
        top->UpdateCoinTMP(coin);
}

void InGameMainView::DiamondDropEffect(int diamond) {
    if (InGameTopPanel* top = _topPanel.Get())
        top->UpdateDiamondTMP(diamond);
}

// A tutorial step about buying or evolving has nothing left to teach once
// production stops: it leaves unsaved and the next stage teaches it again.
void InGameMainView::EndStage() {
    // Done before the unit panel is released, so no step is still pointing at a button of a panel
    // that has stopped.
    Quarn::Tutorial::StageTutorialStep::ReleaseSteps(GetGameObject());
    if (InGameUnitPanel* panel = unitPanel.Get())
        panel->Release();
    if (InGameTopPanel* top = _topPanel.Get())
        top->Release();
    // Only the alpha goes to zero; the panels stay in place. The top panel is left visible for the
    // coins and diamonds, and InGameCoinHidePanel hides it separately.
    for (EPanel type : {EPanel::Middle, EPanel::Bottom}) {
        if (PivotPanel* panel = Panel(type))
            panel->SetCanvasGroupAlpha(0.0f);
    }
}

void InGameMainView::InGameCoinHidePanel() {
    if (PivotPanel* top = Panel(EPanel::Top))
        top->SetCanvasGroupAlpha(0.0f);
}

// Null when the template has no top panel, so the caller has to check before aiming an effect at
// it. RTF_Diamond works the same way.
Engine::RectTransform* InGameMainView::RTF_Coin() const {
    InGameTopPanel* top = _topPanel.Get();
    return top != nullptr ? top->CoinRTF() : nullptr;
}

Engine::RectTransform* InGameMainView::RTF_Diamond() const {
    InGameTopPanel* top = _topPanel.Get();
    return top != nullptr ? top->DiamondRTF() : nullptr;
}

// Like the four methods after it, passes an upgrade's values unchanged to the unit panel. Without
// that panel the upgrade has no effect and nothing is logged.
void InGameMainView::HalfAgeUpgrade(float value) {
    if (InGameUnitPanel* panel = unitPanel.Get())
        panel->HalfAgeUpgrade(value);
}

void InGameMainView::UnitAutomaticProduction(float value, float time) {
    if (InGameUnitPanel* panel = unitPanel.Get())
        panel->UnitAutomaticProduction(value, time);
}

void InGameMainView::CreateUnitWithProbability(float value) {
    if (InGameUnitPanel* panel = unitPanel.Get())
        panel->CreateUnitWithProbability(value);
}

void InGameMainView::NextAgeRandomUnit(float value, Vexil::Mendro::EUnitType unitType) {
    if (InGameUnitPanel* panel = unitPanel.Get())
        panel->NextAgeRandomUnit(value, unitType);
}

void InGameMainView::RandomUpgradeUnit() {
    if (InGameUnitPanel* panel = unitPanel.Get())
        panel->RandomUpgradeUnit();
}

// Nothing calls it. The unit panel's unit and food handlers go with it.
void InGameMainView::ReleaseBotPanel(const CreateUnitEventHandler&,
                                     const Engine::Event<void(int)>&) {
    // Both arguments are ignored: the two events are emptied entirely instead of losing just the
    // handlers passed in, so handlers added elsewhere go too.
    if (InGameUnitPanel* panel = unitPanel.Get()) {
        panel->OnCreateUnit.Clear();
        panel->OnAddApple.Clear();
        panel->Release();
    }
}

}  // namespace Quarn::Stage
