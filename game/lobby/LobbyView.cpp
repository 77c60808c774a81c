/*
 * Runs the lobby's tabs and decides which guided steps to start. Init registers the tabs by
 * category, connects their events to each other and then starts their own set-up, so it must run
 * before the view is shown. ShowLobbyView refreshes the tabs, opens one and starts DelayedChecks,
 * which waits for the loading screen to finish before testing the tutorial conditions. Hide
 * cancels that wait and releases the tabs. Most lookups go through Registered, which reads the
 * list filled by Init.
 */
#include "game/lobby/LobbyView.h"

#include <string>

#include "engine/assets/AssetFields.h"
#include "framework/core/Debug.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/UpgradeNodeData.h"
#include "game/audio/SoundManager.h"
#include "game/data/SaveData_User.h"
#include "game/lobby/StagePanel.h"
#include "game/lobby/UnitInfoPanel.h"
#include "game/lobby/UpgradeNodePanel.h"
#include "game/units/UnitDataExtension.h"
#include "presentation/overlays/SimpleLoadingManager.h"
#include "presentation/util/CameraUtil.h"

namespace Quarn::Lobby {

using Vexil::Mendro::ConfigValues;
using VexilFramework::Core::Debug;

ZEMBRANT_REGISTER_COMPONENT(LobbyView, "LobbyView", LobbyView::RegisterFields(r));

void LobbyView::RegisterFields(Engine::ComponentRegistration<LobbyView>& r) {
    r.Field("_lobbyTutorial", &LobbyView::_lobbyTutorial);
    r.Field("_canvas", &LobbyView::_canvas);
    r.Field("_categories", &LobbyView::_categories);
    r.Field("_lobbyUnitView", &LobbyView::_lobbyUnitView);
    r.Field("_horizontalRTF", &LobbyView::_horizontalRTF);
    r.Field("_horizontalLayoutGroup", &LobbyView::_horizontalLayoutGroup);
    r.Field("_selectedSprite", &LobbyView::_selectedSprite);
    r.Field("_unselectedSprite", &LobbyView::_unselectedSprite);
}

namespace {

// "{0} 해당 컴포넌트에 {1} 컴포넌트가 없습니다", the missing panel printed empty.
void LogMissingComponent(const char* typeName) {
    Debug::LogError(std::string(" 해당 컴포넌트에 ") + typeName + " 컴포넌트가 없습니다");
}

}  // namespace

void LobbyView::Init(Quarn::Data::SaveData_User& userData, CurrencyRewardHandler onCurrencyReward) {
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->worldCamera = Quarn::Util::CameraUtil::MainCamera();
        canvas->sortingLayerName = "UI";
        canvas->sortingOrder = SORTING_ORDER;
    }
    if (LobbyUnitView* units = _lobbyUnitView.Get())
        units->Init();
    const LobbyTutorial& steps = _lobbyTutorial;
    // These links only fix which step follows each tab tap. The upgrade and artifact chains begin
    // later, when a check calls Initialize on their tap step.
    if (StageTapTutorial* tap = steps.GetStageTapTutorial())
        tap->SetNextTutorial(steps.GetFirstPlayTutorial());
    if (StageTapTutorial* tap = steps.UpgradeTapTutorial())
        tap->SetNextTutorial(steps.GetFirstUpgradeTutorial());
    if (StageTapTutorial* tap = steps.ArtifactTapTutorial())
        tap->SetNextTutorial(steps.GetFirstArtifactTutorial());
    // Two tabs of one category stop the set-up here: no tab events are connected and no panel is
    // initialised.
    if (!RegisterCategories())
        return;
    if (auto* stage = dynamic_cast<StagePanel*>(Registered(ELobbyCategory::Stage))) {
        if (onCurrencyReward)
            stage->OnGetCurrencyRewardEvent.Add(std::move(onCurrencyReward));
    } else {
        LogMissingComponent("Quarn.Lobby.StagePanel");
    }
    WireUnitEvents();
    // Comes after the wiring, so events raised during a panel's set-up already have their
    // listeners. Nobody waits for these tasks, so the lobby can be shown or hidden before a tab is
    // ready.
    for (const auto& ref : _categories) {
        if (LobbyCategoryPanel* panel = ref.Get())
            panel->Init(userData).Forget();
    }
}

// Keeps the tabs in the order of _categories and skips empty entries. At a duplicate the first tab
// stays registered, and the ones after the duplicate are not looked at.
bool LobbyView::RegisterCategories() {
    _categoryDict.clear();
    for (const auto& ref : _categories) {
        LobbyCategoryPanel* panel = ref.Get();
        if (panel == nullptr)
            continue;
        if (Registered(panel->Category()) != nullptr) {
            Debug::LogError(std::string(ELobbyCategoryName(panel->Category())) +
                            " --- 중복된 카테고리 열거형을 사용하고 있습니다");
            return false;
        }
        _categoryDict.emplace_back(panel->Category(), ref);
        panel->OnSelectCategoryPanel.Add([this, panel] { ChangeCategoryPanel(panel); });
    }
    return true;
}

// Needs the upgrade, stage and unit info tabs together: the first one missing is logged and
// nothing is connected. Without a unit view only the two AddUnit connections are left out.
void LobbyView::WireUnitEvents() {
    auto* upgrade = dynamic_cast<UpgradeNodePanel*>(Registered(ELobbyCategory::PlayableUpgrade));
    if (upgrade == nullptr)
        return LogMissingComponent("Quarn.Lobby.UpgradeNodePanel");
    auto* stage = dynamic_cast<StagePanel*>(Registered(ELobbyCategory::Stage));
    if (stage == nullptr)
        return LogMissingComponent("Quarn.Lobby.StagePanel");
    auto* unitInfo = dynamic_cast<UnitInfo::UnitInfoPanel*>(Registered(ELobbyCategory::UnitInfo));
    if (unitInfo == nullptr)
        return LogMissingComponent("Quarn.Lobby.UnitInfo.UnitInfoPanel");
    LobbyUnitView* units = _lobbyUnitView.Get();
    if (units != nullptr)
        unitInfo->OnAddUnitEvent.Add(units, &LobbyUnitView::AddUnit);
    upgrade->UnlockCardRedDot.Add(this, &LobbyView::OpenCategory);
    upgrade->UnlockCardRedDot.Add(this, &LobbyView::CategoryRedDot);
    upgrade->OnUnlockUnitEvent.Add(unitInfo, &UnitInfo::UnitInfoPanel::UnlockUnitRedDotActive);
    upgrade->OnNewUnitEvent.Add(stage, &StagePanel::NewAddUnit);
    // The unit data is read when the event fires, not now, because the tab has not been
    // initialised yet at this point.
    upgrade->OnTutorialStepEvent.Add([unitInfo] {
        if (unitInfo->UnitData() != nullptr)
            unitInfo->BuyButtonEffect(unitInfo->UnitData()->Tier());
    });
    if (units != nullptr)
        stage->OnAddUnitEvent.Add(units, &LobbyUnitView::AddUnit);
}

// Gives null without a log, for callers that can go on without the tab; GetCategory is the variant
// that logs.
LobbyCategoryPanel* LobbyView::Registered(ELobbyCategory category) const {
    for (const auto& [key, panel] : _categoryDict) {
        if (key == category)
            return panel.Get();
    }
    return nullptr;
}

// Returns a separate list, so a loop over it stays valid even if a panel's reaction changes the
// registered tabs.
std::vector<LobbyCategoryPanel*> LobbyView::Categories() const {
    std::vector<LobbyCategoryPanel*> panels;
    for (const auto& entry : _categoryDict) {
        if (LobbyCategoryPanel* panel = entry.second.Get())
            panels.push_back(panel);
    }
    return panels;
}

void LobbyView::ShowLobbyView(ELobbyCategory category, Quarn::Data::SaveData_User& saveData) {
    GetGameObject()->SetActive(true);
    for (LobbyCategoryPanel* panel : Categories())
        panel->Refresh();
    // A category without a tab gives null here, and ChangeCategoryPanel then leaves the selection
    // as it was.
    ChangeCategoryPanel(Registered(category));
    // A cancelled source cannot be used again, so each show makes its own for Hide to cancel.
    _cancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
    DelayedChecks(&saveData, _cancellationTokenSource->Token()).Forget();
}

// The save is held as a pointer over the wait and must outlive it. Cancellation ends the task
// quietly, so a lobby hidden during the fade starts no tutorial.
Engine::Task<void> LobbyView::DelayedChecks(Quarn::Data::SaveData_User* save,
                                            Engine::CancellationToken token) {
    try {
        auto fadeDone = Engine::WaitUntil(
            [] { return Quarn::SimpleLoading::SimpleLoadingManager::IsDone; }, token);
        co_await fadeDone;
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    // The results are not used, so one check passing does not stop the next. The first two both
    // set what follows the unit info tap; if both pass, the link of the second one stands.
    CheckFirstUpgrade(*save);
    CheckUnitBuyTutorial_Tier_2(*save);
    CheckFirstArtifact(*save);
}

void LobbyView::ChangeCategoryPanel(LobbyCategoryPanel* panel) {
    if (panel == nullptr)
        return;
    // The row's layout is switched off until the old and the new tab have both changed, so it does
    // not arrange a half-changed row.
    Engine::HorizontalLayoutGroup* row = _horizontalLayoutGroup.Get();
    if (row != nullptr)
        row->SetEnabled(false);
    // Every tab is unselected, the chosen one included, and is given the previous selection. That
    // is why _selectedCategoryPanel changes only after this loop; on the first call it is null.
    for (LobbyCategoryPanel* each : Categories())
        each->UnSelectCategoryPanel(_selectedCategoryPanel.Get(), _unselectedSprite);
    _selectedCategoryPanel = Engine::Ref<LobbyCategoryPanel>(panel);
    panel->SelectCategoryPanel(_selectedSprite);
    if (row != nullptr)
        row->SetEnabled(true);
    Quarn::SFX::SoundManager::Instance()->PlaySFX(Vexil::Mendro::ESFX::CategoryClick);
}

void LobbyView::Hide() {
    if (_cancellationTokenSource) {
        // Cancelled before the object is switched off, so a waiting DelayedChecks cannot go on to
        // open a tutorial over a stage.
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource.reset();
    }
    GetGameObject()->SetActive(false);
    for (LobbyCategoryPanel* panel : Categories())
        panel->Release();
}

LobbyCategoryPanel* LobbyView::GetCategory(ELobbyCategory category) {
    LobbyCategoryPanel* panel = Registered(category);
    if (panel == nullptr) {
        Debug::LogError(std::string(ELobbyCategoryName(category)) +
                        " 해당 카테고리가 등록되어있지 않습니다. 초기화를 제대로 해주세요");
    }
    return panel;
}

void LobbyView::CategoryRedDot(ELobbyCategory category) {
    if (LobbyCategoryPanel* panel = GetCategory(category))
        panel->RedDotOnOff(true);
}

void LobbyView::OpenCategory(ELobbyCategory category) {
    if (LobbyCategoryPanel* panel = GetCategory(category))
        panel->OpenCategory();
}

// Starts the upgrade lesson when it is not done yet, the first node is affordable and the upgrade
// tab shows its red dot. With a price of 100, 99 coins are too few and 100 are enough. The steps
// then run from the upgrade tap to the first upgrade, the unit info tap and the tier 1 purchase;
// Init has already set the first of these links.
bool LobbyView::CheckFirstUpgrade(Quarn::Data::SaveData_User& save) {
    if (save.TutorialData().IsSuccessTutorial(Quarn::Data::ETutorial::FirstUnitUpgrade))
        return false;
    int price =
        Vexil::Util::DataControl::GetData<Vexil::Mendro::UpgradeNodeData>::Find(0)->upgrade_price;
    LobbyCategoryPanel* upgrade = Registered(ELobbyCategory::PlayableUpgrade);
    if (save.CurrencyData().Coin() < price || upgrade == nullptr || !upgrade->IsShowingRedDot())
        return false;
    const LobbyTutorial& steps = _lobbyTutorial;
    if (FirstUpgradeTutorial* first = steps.GetFirstUpgradeTutorial())
        first->SetNextTutorial(steps.UnitInfoTapTutorial());
    if (StageTapTutorial* unitTap = steps.UnitInfoTapTutorial())
        unitTap->SetNextTutorial(steps.UnitBuyTutorialTier1());
    if (StageTapTutorial* upgradeTap = steps.UpgradeTapTutorial())
        upgradeTap->Initialize();
    if (UnitBuyTutorial* buy = steps.UnitBuyTutorialTier1())
        SetUnitBuyTutorial(*buy, Vexil::Mendro::EUnit::Slinger);
    return true;
}

// No tutorial flag is read here: unit 1003 being unlocked is what ends the offer, so until then it
// can come back on each show. The tier must be 2 or higher. Without Gardener data the price counts
// as 0.
bool LobbyView::CheckUnitBuyTutorial_Tier_2(Quarn::Data::SaveData_User& save) {
    bool unlocked = save.UnitData().IsUnlockedUnit(1003);
    auto gardener = Vexil::Mendro::UnitDataExtension::GetUnitData(Vexil::Mendro::EUnit::Gardener,
                                                                  Vexil::Mendro::EClass::Normal);
    int price = gardener ? gardener->BuyPrice() : 0;
    if (save.UnitData().Tier() <= 1 || unlocked || save.CurrencyData().Coin() < price)
        return false;
    const LobbyTutorial& steps = _lobbyTutorial;
    if (StageTapTutorial* unitTap = steps.UnitInfoTapTutorial()) {
        // Linked before Initialize, so the started tap step already leads to the tier 2 purchase
        // and no longer to the tier 1 one.
        unitTap->SetNextTutorial(steps.UnitBuyTutorialTier2());
        unitTap->Initialize();
    }
    if (UnitBuyTutorial* buy = steps.UnitBuyTutorialTier2())
        SetUnitBuyTutorial(*buy, Vexil::Mendro::EUnit::Gardener);
    return true;
}

// The card is looked up at each use and not stored, because the tab may still be setting up now. A
// lost view, tab or card gives null, and the step then does nothing.
void LobbyView::SetUnitBuyTutorial(UnitBuyTutorial& step, Vexil::Mendro::EUnit unit) {
    Engine::Ref<LobbyView> self(this);
    auto card = [self, unit]() -> UnitInfo::UnitCard* {
        LobbyView* view = self.Get();
        auto* tab =
            view != nullptr
                ? dynamic_cast<UnitInfo::UnitInfoPanel*>(view->Registered(ELobbyCategory::UnitInfo))
                : nullptr;
        return tab != nullptr ? tab->GetCard(unit) : nullptr;
    };
    // Assigned and not added, so a check that passes again on a later show replaces the handler
    // and one press does not buy twice.
    step.CallbackEvent = [card] {
        if (UnitInfo::UnitCard* found = card())
            found->BuyButtonClick();
    };
    // The highlight shows the card's own buy button: its press buys, and the
    // step's press after it finds the unit owned and does nothing.
    step.ButtonSource = [card]() -> Engine::Button* {
        UnitInfo::UnitCard* found = card();
        return found != nullptr ? found->BuyButton() : nullptr;
    };
}

// Reaching the unlock level is enough: with a level of 10 set, stage level 9 is refused and 10
// passes. The step after the tap was linked in Init, so starting the tap is all that is left to
// do.
bool LobbyView::CheckFirstArtifact(Quarn::Data::SaveData_User& save) {
    if (save.TutorialData().IsSuccessTutorial(Quarn::Data::ETutorial::FirstArtifact) ||
        save.UserData().StageLevel() <
            ConfigValues::GetIntValue(ConfigValues::KEY_ARTIFACT_UNLOCK_LEVEL))
        return false;
    if (StageTapTutorial* tap = _lobbyTutorial.ArtifactTapTutorial())
        tap->Initialize();
    return true;
}

}  // namespace Quarn::Lobby
