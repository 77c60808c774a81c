/*
 * Runs the lobby tab where upgrade nodes and tiers are bought with coins. OnInit loads the stage's
 * tree view, builds the lookups and connects the cards, which report purchases and ask for levels,
 * rows and coins through events. A purchase is booked and saved at once, then the progress bar
 * fills, and the end of that fill shows what was unlocked and moves the bar on. When each row of
 * the tier is unlocked, the tab offers the next tier or, without one, stays in a finished state.
 * The flag _isUpgrade blocks further purchases while a bar is filling.
 */
#include "game/lobby/UpgradeNodePanel.h"

#include <algorithm>
#include <string>

#include "engine/assets/AssetFields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "framework/core/Debug.h"
#include "framework/core/VexilBuildSetting.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/DataContainer.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/StageData.h"
#include "game/audio/SoundManager.h"
#include "game/data/CurrencyData.h"
#include "game/data/CurrencyManager.h"
#include "game/data/ITutorialData.h"
#include "game/data/IUpgradeable.h"
#include "game/data/IUserCurrency.h"
#include "game/data/IUserData.h"
#include "game/data/IUserUnit.h"
#include "game/data/NodeUpgradeExtension.h"
#include "game/data/SaveBatch.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/lobby/StagePanel.h"
#include "game/lobby/TutorialSteps.h"
#include "game/lobby/UpgradeNodeRows.h"
#include "game/popups/PopupManager.h"
#include "game/vfx/HapticManager.h"
#include "presentation/assets/ResourceUtil.h"
#include "presentation/popup/PopupBase.h"
#include "presentation/tween/DoTween.h"
#include "presentation/util/TierFormater.h"

namespace Quarn::Lobby {

using PlayableUpgradeNode::UpgradeViewTreeController;
using Quarn::Data::ETutorial;
using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;
using Vexil::Mendro::ConfigValues;
using Vexil::Mendro::ECurrency;
using Vexil::Mendro::EUnlockType;
using Vexil::Mendro::EUpgradePanel;
using Vexil::Mendro::UnitUnlockData;
using VexilFramework::Core::Debug;
namespace DataControl = Vexil::Util::DataControl;
using Card = PlayableUpgradeNode::UpgradePanel;

// An unknown name returns false and leaves the output untouched.
bool TryParseEnumName(std::string_view name, UpgradeNodePanel::EEra& out) {
    if (name == "Start")
        out = UpgradeNodePanel::EEra::Start;
    else if (name == "End")
        out = UpgradeNodePanel::EEra::End;
    else
        return false;
    return true;
}

ZEMBRANT_REGISTER_COMPONENT(UpgradeNodePanel, "UpgradeNodePanel",
                            UpgradeNodePanel::RegisterFields(r));

void UpgradeNodePanel::RegisterFields(Engine::ComponentRegistration<UpgradeNodePanel>& r) {
    LobbyCategoryPanel::AddBaseFields(r);
    r.Field("_progressEras", &UpgradeNodePanel::_progressEras);
    r.Field("_upgradeProgressPrefab", &UpgradeNodePanel::_upgradeProgressPrefab);
    r.Field("_progressParent", &UpgradeNodePanel::_progressParent);
    r.Field("_rewardBoxSprites", &UpgradeNodePanel::_rewardBoxSprites);
    r.Field("_heroUpgradeSprite", &UpgradeNodePanel::_heroUpgradeSprite);
    r.Field("_cardResources", &UpgradeNodePanel::_cardResources);
    r.Field("_upgradePanels", &UpgradeNodePanel::_upgradePanels);
    r.Field("_cardView", &UpgradeNodePanel::_cardView);
    r.Field("_tierUpPanel", &UpgradeNodePanel::_tierUpPanel);
    r.Field("_upgradePanelParent", &UpgradeNodePanel::_upgradePanelParent);
    r.Field("_unlockPopup", &UpgradeNodePanel::_unlockPopup);
    r.Field("_heroUpgradePopup", &UpgradeNodePanel::_heroUpgradePopup);
    r.Field("_tierUpPopup", &UpgradeNodePanel::_tierUpPopup);
    r.Field("_cardCategoryTF", &UpgradeNodePanel::_cardCategoryTF);
    r.Field("_unitInfoTapTutorial", &UpgradeNodePanel::_unitInfoTapTutorial);
}

void UpgradeNodePanel::ProgressEra::DescribeFields(RecordFields<ProgressEra>& f) {
    f.Field("_eraType", &ProgressEra::_eraType)
        .Field("OBJ_Era", &ProgressEra::OBJ_Era)
        .Field("TMP_Era", &ProgressEra::TMP_Era);
}

void UpgradeNodePanel::ProgressEra::Activate(bool active) const {
    if (Engine::GameObject* era = OBJ_Era.Get())
        era->SetActive(active);
}

// A missing object counts as not shown.
bool UpgradeNodePanel::ProgressEra::IsShown() const {
    Engine::GameObject* era = OBJ_Era.Get();
    return era != nullptr && era->ActiveSelf();
}

void UpgradeNodePanel::ProgressEra::ChangeEraText(const std::string& text) const {
    if (Engine::Text* label = TMP_Era.Get())
        label->SetText(text);
}

// ---- what the tab reads --------------------------------------------------

namespace {

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr)
        object->SetActive(active);
}

// The unlock row of an era, or null when the table has none.
UpgradeNodePanel::UnlockRow UnlockRowOfEra(int era) {
    const auto* row = DataControl::DataContainer<int32_t, UnitUnlockData>::DataMap().Find(era);
    return row != nullptr ? *row : nullptr;
}

}  // namespace

// Gives a tier from 1 to MAX_TIER whatever the save holds: with a maximum of 5, a saved 7 reads as
// 5 and a saved 0 as 1. The save itself is not corrected. Without unit data the tier is 1.
int UpgradeNodePanel::Tier() const {
    int tier = UnitData() != nullptr ? UnitData()->Tier() : 1;
    // The lower bound of 1 keeps the range valid for std::clamp, which requires that the maximum
    // is not below the minimum.
    int max = std::max(1, ConfigValues::GetIntValue("MAX_TIER"));
    int clamped = std::clamp(tier, 1, max);
    // Tier is read on many refreshes, so the warning is logged once per panel.
    if (clamped != tier && !_warnedTier) {
        _warnedTier = true;
        Engine::Log::Warning("The saved tier " + std::to_string(tier) +
                             " is out of range; it reads as " + std::to_string(clamped));
    }
    return clamped;
}

// Null for TierUp is a meaningful answer that RefreshProgress uses to recognise the last tier. For
// the other types the saved level is first brought into the table's range.
UpgradeNodePanel::NodeRow UpgradeNodePanel::CurrentData(EUpgradePanel type) {
    int saved = UpgradeData() != nullptr ? UpgradeData()->GetNodeLevel(type) : 0;
    // A tier-up level past the table means every tier is bought.
    if (type == EUpgradePanel::TierUp)
        return Quarn::Data::NodeUpgradeExtension::GetData(saved, type);
    return UpgradeNodeRows::Clamped(saved, type);
}

// The added 1 is not clamped, so at the highest level this asks for a row beyond the table.
UpgradeNodePanel::NodeRow UpgradeNodePanel::NextNodeData(EUpgradePanel type) {
    return Quarn::Data::NodeUpgradeExtension::GetData(GetNodeLevel(type) + 1, type);
}

// Clamps in the same cases as CurrentData, so the level a card shows and the row it is given
// belong together.
int UpgradeNodePanel::GetNodeLevel(EUpgradePanel type) {
    int saved = UpgradeData() != nullptr ? UpgradeData()->GetNodeLevel(type) : 0;
    return type == EUpgradePanel::TierUp ? saved : UpgradeNodeRows::ClampLevel(saved, type);
}

int UpgradeNodePanel::PlayableCoin() {
    return CurrencyData() != nullptr ? CurrencyData()->Coin() : 0;
}

UpgradeNodePanel::UnlockRow UpgradeNodePanel::GetUnlockUnitData() {
    return DataControl::GetData<UnitUnlockData>::Find(
        UpgradeData() != nullptr ? UpgradeData()->GetUpgradeLevel() : 0);
}

// True once the total of bought node levels has reached the upgrade level: at level 5, a total of
// 4 is not enough and 5 is. BookPurchase requires this as well as a full bar.
bool UpgradeNodePanel::IsMaxUpgradePanels() {
    return UpgradeData() != nullptr &&
           UpgradeData()->TotalNodeLevel() >= UpgradeData()->GetUpgradeLevel();
}

UpgradeProgress* UpgradeNodePanel::FirstProgressBar() const {
    return _progressList.empty() ? nullptr : _progressList[0].Get();
}

UpgradeProgress* UpgradeNodePanel::LastProgressBar() const {
    return _progressList.size() < 2 ? nullptr : _progressList[1].Get();
}

Card* UpgradeNodePanel::NodeCard(EUpgradePanel type) const {
    auto it = _panelDict.find(type);
    return it == _panelDict.end() ? nullptr : it->second.Get();
}

// The lookup stores an index and the result points into _cardResources, so the pointer holds only
// while that list is not resized. If two entries have the same type, the first one wins.
const UpgradeCardResource* UpgradeNodePanel::CardSet(ECardType type) const {
    auto it = _cardDict.find(type);
    return it == _cardDict.end() ? nullptr : &_cardResources[it->second];
}

const UpgradeNodePanel::ProgressEra* UpgradeNodePanel::Era(EEra era) const {
    auto it = _eraDict.find(era);
    return it == _eraDict.end() ? nullptr : &_progressEras[it->second];
}

bool UpgradeNodePanel::IsTierUpShown() const {
    TierUpPanel* panel = _tierUpPanel.Get();
    return panel != nullptr && panel->GetGameObject()->ActiveSelf();
}

// The index equals the list's size when every row of the tier is unlocked, and the result is then
// null. Callers take that to mean that there is no bar to fill.
UpgradeNodePanel::UnlockRow UpgradeNodePanel::CurrentUnlockRow() const {
    if (_currentProgressIndex < 0 ||
        _currentProgressIndex >= static_cast<int>(_unlockUnitDatas.size()))
        return nullptr;
    return _unlockUnitDatas[static_cast<size_t>(_currentProgressIndex)];
}

// ---- set-up --------------------------------------------------------------

Engine::Task<void> UpgradeNodePanel::OnInit() {
    // The tree comes first because it provides the research object that CheckPanelOnOff may hide
    // further down.
    co_await LoadTreeView();
    // Must be filled before InitUpgradePanel, which hands each card its three looks through
    // CardSet.
    _cardDict.clear();
    for (size_t i = 0; i < _cardResources.size(); ++i)
        _cardDict.emplace(_cardResources[i].CardType(), i);
    if (UnLockCardView* card = _cardView.Get())
        card->Init();
    if (TierUpPopup* popup = _tierUpPopup.Get())
        popup->Init();
    if (TierUpPanel* panel = _tierUpPanel.Get())
        panel->Init();
    if (UpgradeHeroPopup* hero = _heroUpgradePopup.Get())
        hero->Init();
    if (UnlockUnitPopup* unlock = _unlockPopup.Get())
        unlock->Init();
    // The order matters here: the era lookup and the bars must exist before InitProgress uses
    // them, and InitProgress loads the tier's rows that RefreshProgress walks again.
    InitEra();
    AddProgress();
    InitUpgradePanel();
    InitProgress();
    RefreshProgress();
    CheckRedDot();
    CheckPanelOnOff();
    if (TierUpPanel* panel = _tierUpPanel.Get())
        panel->ButtonAddListener([this] { TierUp(); });
    co_await InitTreeView();
    // The coin event does not belong to this panel and can outlive it, so the listener holds a
    // reference and checks it before each use.
    Engine::Ref<UpgradeNodePanel> self(this);
    Quarn::Data::CurrencyData::OnCoinChangeEvent().Add([self] {
        if (UpgradeNodePanel* panel = self.Get())
            panel->RefreshUpgradePanel();
    });
    // Set last, after both awaits, so it stays false while loading is still under way.
    _isInitialized = true;
}

Engine::Task<void> UpgradeNodePanel::LoadTreeView() {
    int stage = UserData() != nullptr ? UserData()->StageLevel() : StagePanel::MIN_STAGE_LEVEL;
    // Brings the saved stage into the known range before the row is looked up. The inner max keeps
    // the upper bound from falling below the lower one.
    stage = std::clamp(stage, StagePanel::MIN_STAGE_LEVEL,
                       std::max(StagePanel::MIN_STAGE_LEVEL, StagePanel::LastStageLevel()));
    std::string key =
        DataControl::GetData<Vexil::Mendro::StageData>::Find(stage)->upgrade_thumbnail_path;
    UpgradeViewTreeController* tree = nullptr;
    std::string failure;
    try {
        tree = co_await LoadStageThumbnail<UpgradeViewTreeController>(key);
    } catch (const Engine::OperationCanceled&) {
        // Cancellation is passed on and ends the set-up, while any other failure is logged and the
        // tab continues without a tree.
        throw;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // The tab sells its nodes without the orchard.
    if (!failure.empty())
        Engine::Log::Error("The orchard \"" + key + "\" could not be shown: " + failure);
    // Both references are empty after a failed load, and the code that uses them checks for that.
    _appleTreeController = Engine::Ref<UpgradeViewTreeController>(tree);
    _researchObject =
        Engine::Ref<Engine::GameObject>(tree != nullptr ? tree->ResearchObject() : nullptr);
}

Engine::Task<void> UpgradeNodePanel::InitTreeView() {
    if (UpgradeViewTreeController* tree = _appleTreeController.Get())
        co_await tree->Init(GetNodeLevel(EUpgradePanel::SupplyDepot));
}

// Labels each era with the current tier plus its position: at tier 2 the first era stands for tier
// 2 and the second for tier 3. It must run again after a tier-up.
void UpgradeNodePanel::InitEra() {
    _eraDict.clear();
    for (size_t i = 0; i < _progressEras.size(); ++i) {
        _eraDict.emplace(_progressEras[i].Era(), i);
        _progressEras[i].ChangeEraText(
            Quarn::Util::TierFormater::FormatTierRomanNumerals(Tier() + static_cast<int>(i)));
    }
}

// Without a prefab or a parent the list stays empty, and the progress code then works with no bar.
// Bars start hidden.
void UpgradeNodePanel::AddProgress() {
    _progressList.clear();
    UpgradeProgress* prefab = _upgradeProgressPrefab.Get();
    Engine::RectTransform* parent = _progressParent.Get();
    if (prefab == nullptr || parent == nullptr)
        return;
    for (int i = 0; i < PROGRESS_COUNT; ++i) {
        UpgradeProgress* bar = Engine::Instantiate(prefab, parent, false);
        bar->Hide();
        _progressList.emplace_back(bar);
    }
}

void UpgradeNodePanel::InitUpgradePanel() {
    // The lookup is filled in a first pass because the supply card must be found by type before
    // any purchase listener is added.
    _panelDict.clear();
    for (const auto& ref : _upgradePanels) {
        Card* card = ref.Get();
        if (card == nullptr)
            continue;
        _panelDict.emplace(card->UpgradeNodeType(), ref);
        if (CurrentData(card->UpgradeNodeType()) == nullptr)
            card->Release();
    }
    // The orchard's tree starts before the purchase itself is booked.
    if (Card* supply = NodeCard(EUpgradePanel::SupplyDepot))
        supply->OnUpgrade.Add([this](NodeRow row) { TreeHandler(std::move(row)).Forget(); });
    for (const auto& ref : _upgradePanels) {
        Card* card = ref.Get();
        if (card == nullptr)
            continue;
        card->OnUpgrade.Add([this](NodeRow row) { UpgradePanel(std::move(row)); });
        // The card pulls its data through these four events, so they must be connected before
        // Init.
        card->OnGetNodeLevel.Add(this, &UpgradeNodePanel::GetNodeLevel);
        card->OnCurrentUpgradeData.Add(this, &UpgradeNodePanel::CurrentData);
        card->OnNextUpgradeData.Add(this, &UpgradeNodePanel::NextNodeData);
        card->OnGetPlayableCoin.Add(this, &UpgradeNodePanel::PlayableCoin);
        card->Init(Tier(), CardSet(ECardType::Default), CardSet(ECardType::Max),
                   CardSet(ECardType::Lock));
    }
}

// The dictionary covers every tier by unlock level, while the list keeps just the current tier's
// rows in table order. The progress index counts into that list, so it has to be rebuilt when the
// tier changes.
void UpgradeNodePanel::InitUnitData() {
    _unlockUnitDict.clear();
    _unlockUnitDatas.clear();
    int tier = Tier();
    for (const auto& row : DataControl::GetData<UnitUnlockData>::FindAll()) {
        _unlockUnitDict.emplace(row->unlock_level, row);
        if (row->tier == tier)
            _unlockUnitDatas.push_back(row);
    }
}

// The one bar shows the first locked row of the tier; true when every row
// of the tier is unlocked.
bool UpgradeNodePanel::WalkProgress(bool init) {
    // Rows are reloaded only on an init walk; a refresh walks the list as it was last loaded.
    if (init)
        InitUnitData();
    _maxProgressIndex = static_cast<int>(_unlockUnitDatas.size());
    // Ends as the number of unlocked rows before the first locked one. With three rows and the
    // first unlocked, the index is 1, the bar shows the second row's need_count and the result is
    // false.
    _currentProgressIndex = 0;
    _currentProgress = Engine::Ref<UpgradeProgress>(FirstProgressBar());
    UpgradeProgress* bar = _currentProgress.Get();
    Engine::RectTransform* parent = _progressParent.Get();
    float width = parent != nullptr
                      ? static_cast<float>(Engine::Mathf::RoundToInt(parent->GetRect().width))
                      : 0.0f;
    for (size_t i = 0; i < _unlockUnitDatas.size(); ++i) {
        const UnlockRow& row = _unlockUnitDatas[i];
        bool unlocked = UpgradeData() != nullptr && UpgradeData()->IsUnlockedNode(row->ID);
        if (bar != nullptr) {
            if (init)
                bar->Init(static_cast<int>(i), 0.0f, width, row->need_count, unlocked);
            else
                bar->Refresh(static_cast<int>(i), 0.0f, width, row->need_count);
        }
        // The same bar is reused for each row, so after a walk with nothing locked it is left full
        // on the last row.
        if (unlocked) {
            if (bar != nullptr)
                bar->SetFillAmount(true, static_cast<float>(row->need_count), {}, {});
            ++_currentProgressIndex;
            continue;
        }
        if (bar != nullptr) {
            bar->SetFillAmount(true, 0.0f, {}, {});
            bar->SetFillAmount(true, static_cast<float>(UpgradeData()->TotalNodeLevel()), {}, {});
        }
        // Rows after the first locked one are not looked at. An empty tier list never gets here
        // and counts as fully unlocked.
        return false;
    }
    return true;
}

// The walk's result is not needed here, because both callers run RefreshProgress afterwards to
// choose what the tab shows.
void UpgradeNodePanel::InitProgress() {
    WalkProgress(true);
    if (const ProgressEra* end = Era(EEra::End))
        end->Activate(true);
}

// Has three outcomes: a locked row remains and the bar shows it; all rows are unlocked and the
// tier-up panel takes over; or all are unlocked with no tier row left, and the tab is finished.
// The first outcome does not switch panels, so a caller coming from the tier-up panel has to bring
// the nodes back itself.
void UpgradeNodePanel::RefreshProgress() {
    _isFinished = false;
    if (!WalkProgress(false)) {
        if (const ProgressEra* end = Era(EEra::End))
            end->Activate(true);
        return;
    }
    if (UpgradeProgress* bar = _currentProgress.Get())
        bar->ChangeRewardBoxImage(_rewardBoxSprites.empty() ? nullptr : _rewardBoxSprites[0]);
    if (CurrentData(EUpgradePanel::TierUp) != nullptr)
        ChangeUpgradePanel(true);
    else
        ShowFinished();
}

// Swaps the node cards and the tier-up panel so that one replaces the other.
void UpgradeNodePanel::ChangeUpgradePanel(bool isActivePanel) {
    TierUpPanel* panel = _tierUpPanel.Get();
    if (isActivePanel && panel != nullptr) {
        NodeRow row = CurrentData(EUpgradePanel::TierUp);
        if (row != nullptr) {
            int tier = Tier();
            // Sprites are counted from 0 and tiers from 1, so at tier 1 the panel shows sprite 0
            // for the current tier and sprite 1 for the next.
            panel->Show(row, Quarn::Util::ResourceUtil::GetTierSprite(tier - 1),
                        Quarn::Util::ResourceUtil::GetTierSprite(tier),
                        PlayableCoin() >= row->upgrade_price);
        }
    }
    if (panel != nullptr)
        panel->GetGameObject()->SetActive(isActivePanel);
    SetActive(_upgradePanelParent.Get(), !isActivePanel);
}

// The last tier's rows are all unlocked and there is no tier left to buy:
// the nodes stay on sale, the bar stays full.
void UpgradeNodePanel::ShowFinished() {
    // While this is set, BookPurchase raises no era and UpgradePanel leaves the bar alone.
    // RefreshProgress clears it before deciding again.
    _isFinished = true;
    ChangeUpgradePanel(false);
    if (const ProgressEra* end = Era(EEra::End))
        end->Activate(false);
}

// ---- purchases -----------------------------------------------------------

Engine::Task<void> UpgradeNodePanel::TreeHandler(NodeRow) {
    // A purchase still in progress means that this click will not be booked either, so the tree
    // stays still.
    if (_isUpgrade)
        co_return;
    if (UpgradeViewTreeController* tree = _appleTreeController.Get())
        co_await tree->TreeAddCount(0);
    // Sent after the tree's animation has been awaited, or straight away when there is no tree.
    AppleTreeUpgradeSendEvent.Invoke();
}

// Adds the node level, takes the price and returns whether the era rose. The caller must already
// have checked the row and both data objects for null.
bool UpgradeNodePanel::BookPurchase(const NodeRow& row) {
    // One purchase, one save, era rise and unlock included.
    Quarn::Data::SaveBatch batch;
    UpgradeData()->UpgradeNode(row->EUpgradePanel);
    CurrencyData()->ChangeCurrency(ECurrency::Coin, -row->upgrade_price);
    // The row the bar is filling towards. Its need_count and IsMaxUpgradePanels must both be met:
    // with need_count 5 and upgrade level 5, the purchase that brings the total from 4 to 5 raises
    // the era.
    UnlockRow bar = CurrentUnlockRow();
    if (_isFinished || bar == nullptr || UpgradeData()->TotalNodeLevel() < bar->need_count ||
        !IsMaxUpgradePanels())
        return false;
    // The level goes up first because the row to unlock is looked up by the new level.
    UpgradeData()->LevelUp();
    if (UnlockRow unlocked = UnlockRowOfEra(UpgradeData()->GetUpgradeLevel()))
        UpgradeData()->UnlockNode(unlocked->ID);
    return true;
}

void UpgradeNodePanel::UpgradePanel(NodeRow row) {
    if (_isUpgrade || row == nullptr || UpgradeData() == nullptr || CurrencyData() == nullptr)
        return;
    // Held from here until the bar has finished filling, and released on every path below. A path
    // that kept it set would block further purchases until the tab is hidden.
    _isUpgrade = true;
    OnUserPlayTimeSendEvent.Invoke();
    Quarn::Haptic::HapticManager::Haptic();
    Quarn::SFX::SoundManager::Instance()->PlaySFX(Vexil::Mendro::ESFX::PlayableUpgrade);
    // Read before booking, because an era rise resets the total. If the total was 4 and the
    // purchase raises the era, the bar still has to run to 5, which is this value plus 1.
    int before = UpgradeData()->TotalNodeLevel();
    bool finished = _isFinished;
    bool raised = BookPurchase(row);
    // The bar runs to what the purchase filled, before an era rise emptied it.
    int filled = raised ? before + 1 : UpgradeData()->TotalNodeLevel();
    UpgradeProgress* bar = _currentProgress.Get();
    if (finished) {
        _isUpgrade = false;
    } else if (bar == nullptr || !bar->GetGameObject()->ActiveInHierarchy()) {
        // A bar that is not visible is not animated, so the result of the era rise is applied at
        // once.
        if (raised)
            BarFull(true);
        _isUpgrade = false;
    } else {
        Engine::Ref<UpgradeNodePanel> self(this);
        // One callback applies the purchase's result and the other releases the lock. Both go
        // through a checked reference, since the panel may be gone by the time they run.
        bar->SetFillAmount(
            false, static_cast<float>(filled),
            [self, raised] {
                if (UpgradeNodePanel* panel = self.Get())
                    panel->BarFull(raised);
            },
            [self] {
                if (UpgradeNodePanel* panel = self.Get())
                    panel->_isUpgrade = false;
            });
    }
    // Updates the bought card at once instead of waiting for the bar; the whole set is refreshed
    // in BarFull after an era rise.
    if (Card* card = NodeCard(row->EUpgradePanel))
        card->Refresh(Tier(), CardSet(ECardType::Default), CardSet(ECardType::Max),
                      CardSet(ECardType::Lock));
    CheckRedDot();
}

// Applies the visible side of a purchase that is already saved. Without an era rise nothing
// follows the reward box image; with one, the unlock is announced and the bar moves on to the next
// locked row.
void UpgradeNodePanel::BarFull(bool eraRaised) {
    if (UpgradeProgress* bar = _currentProgress.Get())
        bar->ChangeRewardBoxImage(_rewardBoxSprites.empty() ? nullptr : _rewardBoxSprites[0]);
    if (!eraRaised)
        return;
    UnlockRow row = UnlockRowOfEra(UpgradeData()->GetUpgradeLevel());
    if (row != nullptr && row->EUnlockType != EUnlockType::UnitUnlock) {
        // Both values are read before UpwardHeroStatus changes them, so that the differences can
        // be taken afterwards: health going from 100 to 120 gives the popup 100 and an increase of
        // 20.
        int health = PlayableUpgradeHelper::PlayableHeroHealth();
        int attack = PlayableUpgradeHelper::PlayableHeroATK();
        PlayableUpgradeHelper::UpwardHeroStatus();
        // The popup ends on the values the stage will use.
        if (UpgradeHeroPopup* popup = _heroUpgradePopup.Get()) {
            popup->Show(static_cast<float>(health),
                        static_cast<float>(PlayableUpgradeHelper::PlayableHeroHealth() - health),
                        static_cast<float>(attack),
                        static_cast<float>(PlayableUpgradeHelper::PlayableHeroATK() - attack));
        }
    } else if (row != nullptr) {
        UnlockUnitIDSendEvent.Invoke(row->unlock_unit);
    }
    // Runs for either kind of unlock, and also when the level has no row, so the tab matches the
    // new era.
    RefreshCards();
    CheckRedDot();
    RefreshProgress();
    RefreshUpgradePanel();
}

void UpgradeNodePanel::TierUp() {
    Quarn::SFX::SoundManager::Instance()->PlaySFX(Vexil::Mendro::ESFX::ButtonClick);
    // Fetched before the purchase and kept, because the TierUp node level rises below and
    // CurrentData would then give a different row.
    NodeRow row = CurrentData(EUpgradePanel::TierUp);
    // The last tier has no row to buy, and a tier is never bought on credit.
    if (row == nullptr || PlayableCoin() < row->upgrade_price || UnitData() == nullptr)
        return;
    {
        // The block ends the batch before anything is shown, so the price, the node level and the
        // tier are saved together.
        Quarn::Data::SaveBatch batch;
        CurrencyData()->ChangeCurrency(ECurrency::Coin, -row->upgrade_price);
        UpgradeData()->UpgradeNode(EUpgradePanel::TierUp);
        UnitData()->AgeLevelUp();
    }
    if (TierUpPopup* popup = _tierUpPopup.Get()) {
        // The row still describes the tier that was left: with current_tier 2 the popup gets
        // sprites 1 and 2 and the number 3.
        popup->ShowPopup(Quarn::Util::ResourceUtil::GetTierSprite(row->current_tier - 1),
                         Quarn::Util::ResourceUtil::GetTierSprite(row->current_tier),
                         row->current_tier + 1);
    }
    // Tier is read again after AgeLevelUp, so listeners receive the new tier.
    UnlockTierSendEvent.Invoke(Tier());
    OnUserPlayTimeSendEvent.Invoke();
    // InitProgress has to reload the rows, since the list still holds the old tier's. The node
    // cards come back before RefreshProgress, which may switch to the tier-up panel again if the
    // new tier has nothing left to unlock.
    InitEra();
    InitProgress();
    ChangeUpgradePanel(false);
    RefreshProgress();
    RefreshUpgradePanel();
    CheckPanelOnOff();
    Quarn::Data::CurrencyManager::Instance().ShowCurrencyView(ECurrency::Level);
}

void UpgradeNodePanel::RefreshCards() {
    for (const auto& ref : _upgradePanels) {
        if (Card* card = ref.Get())
            card->Refresh(Tier(), CardSet(ECardType::Default), CardSet(ECardType::Max),
                          CardSet(ECardType::Lock));
    }
}

// Also runs on every coin change, because a new balance can alter both what the cards show and the
// red dot.
void UpgradeNodePanel::RefreshUpgradePanel() {
    RefreshCards();
    CheckRedDot();
}

// The tab has one dot for all cards: the first card that asks for it turns it on and ends the
// search, and it is off when none does. With no cards the dot keeps its state.
void UpgradeNodePanel::CheckRedDot() {
    for (const auto& ref : _upgradePanels) {
        Card* card = ref.Get();
        if (card == nullptr)
            continue;
        if (card->CheckRedDot()) {
            RedDotOnOff(true);
            break;
        }
        RedDotOnOff(false);
    }
    // Whether the tier is affordable is passed to the tier-up panel and does not count towards the
    // dot set above.
    NodeRow tierUp = CurrentData(EUpgradePanel::TierUp);
    if (TierUpPanel* panel = _tierUpPanel.Get())
        panel->Refresh(tierUp != nullptr && PlayableCoin() >= tierUp->upgrade_price);
}

// ---- research and the hero stat ------------------------------------------

void UpgradeNodePanel::CheckPanelOnOff() {
    // Without upgrade data the level is 0, which falls below any positive unlock level.
    int level = UpgradeData() != nullptr ? UpgradeData()->GetUpgradeLevel() : 0;
    if (level < ConfigValues::GetIntValue(ConfigValues::KEY_UNLOCK_RESEARCH_LEVEL)) {
        SetActive(_researchObject.Get(), false);
        if (Card* research = NodeCard(EUpgradePanel::ResearchSpeed))
            research->HidePanel();
    } else if (TutorialData() != nullptr &&
               !TutorialData()->IsSuccessTutorial(ETutorial::Research)) {
        using Quarn::Popup::EPopup;
        using Quarn::Popup::PopupManager;
        // The listener is attached before the popup opens, so its button already leads to
        // WaitForPopupToClose.
        if (auto* popup = PopupManager::Instance().GetPopup(EPopup::ResearchPopup))
            popup->EnterPopupBtnAddListener([this] { WaitForPopupToClose(); });
        PopupManager::Instance().ShowPopup(EPopup::ResearchPopup);
        // Marked as done when the popup opens, not when it closes, so a later call does not open
        // it again.
        TutorialData()->SetTutorial(ETutorial::Research, true);
    }
    // Checked on each call regardless of the research branch, so the hero card can appear as soon
    // as the level allows it.
    if (Card* hero = NodeCard(EUpgradePanel::HeroStat)) {
        if (level < ConfigValues::GetIntValue(ConfigValues::KEY_UNLOCK_HERO_STAT))
            hero->HidePanel();
        else
            hero->ShowPanel();
    }
}

// The entrance grows the object from half size to full size in a quarter of a second and is not
// awaited.
void UpgradeNodePanel::ShowResearchObject() {
    Engine::GameObject* research = _researchObject.Get();
    if (research == nullptr)
        return;
    if (!research->ActiveSelf())
        research->SetActive(true);
    DoTween::DOScaleAsync(research->GetTransform(), {0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}, 0.25f,
                          ETweenCurveType::EaseOutQuint)
        .Forget();
}

// Runs from the research popup's button and makes visible what CheckPanelOnOff had hidden, the
// tree's research object and the research card. On the first such close it also starts the unit
// info tutorial.
void UpgradeNodePanel::WaitForPopupToClose() {
    Debug::Log("팝업 닫힘");
    ShowResearchObject();
    if (Card* research = NodeCard(EUpgradePanel::ResearchSpeed))
        research->ShowPanel();
    if (TutorialData() != nullptr && !TutorialData()->IsSuccessTutorial(ETutorial::FirstTierUp)) {
        Debug::Log("튜토리얼");
        if (StageTapTutorial* tap = _unitInfoTapTutorial.Get()) {
            tap->Initialize();
            tap->StepEvent.Add([this] { OnTutorialStepEvent.Invoke(); });
        }
        // Set as soon as the tutorial is prepared, so closing the popup again does not add a
        // second step listener.
        TutorialData()->SetTutorial(ETutorial::FirstTierUp, true);
    }
}

// ---- showing and hiding --------------------------------------------------

void UpgradeNodePanel::OnShow() {
    auto& currencies = Quarn::Data::CurrencyManager::Instance();
    // Everything is hidden first, so currencies left over from another tab do not stay next to
    // coin and level.
    currencies.AllHideCurrencyView();
    currencies.ShowCurrencyView(ECurrency::Coin);
    currencies.ShowCurrencyView(ECurrency::Level);
    // Missing tutorial data counts as not played, which leaves the lock shown and the thumbnail
    // hidden.
    bool played =
        TutorialData() != nullptr && TutorialData()->IsSuccessTutorial(ETutorial::FirstPlay);
    SetActive(_lockBTN.Get() != nullptr ? _lockBTN.Get()->GetGameObject() : nullptr, !played);
    SetActive(thumbnailIcon.Get(), played);
    RefreshUpgradePanel();
}

void UpgradeNodePanel::OnHide() {
    // A bar still filling finishes now, so what the purchase unlocked shows.
    if (UpgradeProgress* bar = _currentProgress.Get())
        bar->FinishFill();
    // Released after the fill has been finished, so that reopening the tab never finds purchases
    // blocked by an earlier one.
    _isUpgrade = false;
}

// The shortcut responds to the space key in a development environment and does nothing elsewhere.
void UpgradeNodePanel::Update() {
    if (VexilFramework::Core::VexilBuildSetting::IsDevEnvironment() &&
        Engine::Input::GetKeyDown(Engine::KeyCode::Space))
        DevResearchShortcut();
}

// A developer's way to the research popup and the research object's entrance.
void UpgradeNodePanel::DevResearchShortcut() {
    using Quarn::Popup::EPopup;
    using Quarn::Popup::PopupManager;
    if (auto* popup = PopupManager::Instance().GetPopup(EPopup::ResearchPopup)) {
        // The listener captures a reference to the research object instead of the panel, and
        // checks it when the button is pressed.
        Engine::Ref<Engine::GameObject> research = _researchObject;
        popup->EnterPopupBtnAddListener([research] {
            Engine::GameObject* shown = research.Get();
            if (shown == nullptr)
                return;
            shown->SetActive(true);
            if (auto* image = shown->GetComponent<Engine::Image>(); image && image->material) {
                // The tween keeps its own share of the material, so the glow can fade for its 2.5
                // seconds even if the image goes away.
                std::shared_ptr<Engine::Material> material = image->material;
                DoTween::DOFloatAsync(1.0f, 0.0f, 2.5f, ETweenCurveType::EaseOutSine,
                                      [material](float v) { material->SetFloat(GlowIntensity, v); })
                    .Forget();
            }
            DoTween::DOScaleAsync(shown->GetTransform(), {0, 0, 0}, {1, 1, 1}, 0.25f,
                                  ETweenCurveType::EaseOutQuint)
                .Forget();
        });
    }
    PopupManager::Instance().ShowPopup(EPopup::ResearchPopup);
}

// ---- kept for callers that may come -------------------------------------

void UpgradeNodePanel::AddUnitEvent(Vexil::Mendro::EUnit) {
    if (UnLockCardView* card = _cardView.Get()) {
        // Without a category transform the card opens at a default vector.
        Engine::Transform* target = _cardCategoryTF.Get();
        card->Show(nullptr, target != nullptr ? target->Position() : Engine::Vector3());
    }
    if (TutorialData() != nullptr)
        TutorialData()->SetTutorial(ETutorial::FirstUnitInfo, true);
    UnlockCardRedDot.Invoke(ELobbyCategory::UnitInfo);
}

// Initialises the bar again at its present index, position and width, taking just the target from
// the row. The row is the first locked one, hence the false for unlocked; when nothing is locked
// there is no row and the bar is left alone.
void UpgradeNodePanel::RefreshProgressBar() {
    UpgradeProgress* bar = _currentProgress.Get();
    UnlockRow row = CurrentUnlockRow();
    if (bar == nullptr || row == nullptr || bar->Rect() == nullptr)
        return;
    bar->Init(bar->ProgressIndex(), bar->Rect()->AnchoredPosition().x, bar->Rect()->SizeDelta().x,
              row->need_count, false);
}

}  // namespace Quarn::Lobby
