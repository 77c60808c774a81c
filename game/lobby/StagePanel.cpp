/*
 * Holds the selected stage and the furthest one the save allows, and draws the label, arrows and
 * picture from them. OnInit sets that state, wires the buttons and the reward view and places the
 * unit figures; OnRelease drops the picture so that the next refresh loads a new one. The reward
 * side has its own level: StageDataInfo picks and stores it, and Claim later collects for that
 * same level. Handlers on OnAddUnitEvent must be in place before OnInit, since AddUnit asks them
 * for the figures.
 */
#include "game/lobby/StagePanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "framework/data/GetData.h"
#include "framework/data/StageDataExtension.h"
#include "framework/data/rows/UnitData.h"
#include "framework/localization/Translations.h"
#include "framework/localization/TranslationsUtil.h"
#include "game/data/CurrencyManager.h"
#include "game/data/IStageRewardData.h"
#include "game/data/IUserData.h"
#include "game/data/IUserUnit.h"
#include "presentation/assets/AddressableUtil.h"

namespace Quarn::Lobby {

using Vexil::Mendro::EUnit;
using Vexil::Mendro::MilestoneData;
using Vexil::Mendro::StageData;
using Vexil::Mendro::StageDataExtension;
namespace DataControl = Vexil::Util::DataControl;

ZEMBRANT_REGISTER_COMPONENT(StagePanel, "StagePanel", StagePanel::RegisterFields(r));

void StagePanel::RegisterFields(Engine::ComponentRegistration<StagePanel>& r) {
    LobbyCategoryPanel::AddBaseFields(r);
    r.Field("_stageRewardView", &StagePanel::_stageRewardView);
    r.Field("_resultViewRedDot", &StagePanel::_resultViewRedDot);
    r.Field("_btn_Start", &StagePanel::_btn_Start);
    r.Field("_btn_NextStage", &StagePanel::_btn_NextStage);
    r.Field("_btn_PrevStage", &StagePanel::_btn_PrevStage);
    r.Field("_rewardViewButton", &StagePanel::_rewardViewButton);
    r.Field("_stageNameText", &StagePanel::_stageNameText);
    r.Field("_unitSpawnsTfTransforms", &StagePanel::_unitSpawnsTfTransforms);
}

int StagePanel::LastStageLevel() {
    return StageDataExtension::LastStageLevel();
}

// A save that holds a stage past the last row (or below the first) plays
// the nearest stage that exists; the save keeps its number.
int StagePanel::SavedStageLevel() {
    int saved = UserData() != nullptr ? UserData()->StageLevel() : MIN_STAGE_LEVEL;
    // std::clamp needs a low bound that does not exceed the high one, so the last level is raised
    // to at least 1. With 10 stages, a saved 12 reads as 10 and a saved 0 as 1.
    int last = std::max(LastStageLevel(), MIN_STAGE_LEVEL);
    int level = std::clamp(saved, MIN_STAGE_LEVEL, last);
    if (level != saved && !_warnedStageLevel) {
        _warnedStageLevel = true;
        Engine::Log::Warning("The saved stage level " + std::to_string(saved) +
                             " has no stage row; it reads as stage " + std::to_string(level));
    }
    return level;
}

Engine::Task<void> StagePanel::OnInit() {
    RefreshStageView();
    if (Engine::Button* start = _btn_Start.Get())
        start->onClick.AddListener([this] { OnStartStage.Invoke(); });
    if (Engine::Button* next = _btn_NextStage.Get())
        next->onClick.AddListener([this] { ChangeStage(1); });
    if (Engine::Button* previous = _btn_PrevStage.Get())
        previous->onClick.AddListener([this] { ChangeStage(-1); });
    if (StageRewardView* view = _stageRewardView.Get()) {
        view->OnGetRewardEvent = [this] { Claim(); };
        if (Engine::Button* open = _rewardViewButton.Get())
            open->onClick.AddListener([view] { view->Show(); });
        view->OnGetCurrencyRewardEvent.Add(OnGetCurrencyRewardEvent);
        // Init has to run before the first RefreshRewardView, which finds its panels through the
        // table that Init builds.
        view->Init();
    }
    AddUnit();
    _isInit = true;
    co_return;
}

void StagePanel::Claim() {
    // The claim goes first, so that the StageDataInfo call below asks the reward record after the
    // claim and not before it.
    if (StageRewardData() != nullptr)
        StageRewardData()->GetReward(_rewardedStageLevel);
    if (StageRewardView* view = _stageRewardView.Get())
        view->RefreshRewardView(StageDataInfo());
}

void StagePanel::StartStage() {
    if (Engine::Button* start = _btn_Start.Get())
        start->onClick.Invoke();
}

// Every refresh moves the selection back to the furthest stage, so a choice made with the arrows
// lasts only until the next show or refresh. Both levels are set before the label, arrows and
// picture, which read them.
void StagePanel::RefreshStageView() {
    _maxStageLevel = SavedStageLevel();
    _selectStageLevel = _maxStageLevel;
    // The label and the arrows follow every refresh, so the label always
    // names the stage the start button starts.
    GetStageName();
    UpdateArrowButtons();
    LoadStageThumbnail();
    if (LobbyStageThumbnail* thumbnail = _lobbyStageThumbnail.Get())
        thumbnail->Init();
}

void StagePanel::LoadMaxStage() {
    if (!_isInit)
        GetStageName();
}

void StagePanel::LoadStageThumbnail() {
    if (_lobbyStageThumbnail.Get() != nullptr)
        return;
    std::string key =
        DataControl::GetData<StageData>::Find(_selectStageLevel)->stage_thumbnail_path;
    try {
        auto loaded =
            Quarn::Util::AddressableUtil<LobbyStageThumbnail>::SyncLoadAddressableWithGameObject(
                key);
        Engine::GameObject* page = _mainPanel.Get();
        Engine::Transform* parent = page != nullptr ? page->GetTransform() : GetTransform();
        LobbyStageThumbnail* copy = Engine::Instantiate(loaded.first, parent, false);
        // Siblings draw in order, so the first place puts the picture behind the rest of the page.
        copy->GetTransform()->SetAsFirstSibling();
        _lobbyStageThumbnail = Engine::Ref<LobbyStageThumbnail>(copy);
    } catch (const std::exception& e) {
        // The tab goes on without a picture.
        if (!_warnedThumbnail) {
            // The reference stays null after a failure, so the next refresh tries again; the flag
            // keeps the log to one entry.
            _warnedThumbnail = true;
            Engine::Log::Error("The stage picture \"" + key + "\" could not be shown: " + e.what());
        }
    }
}

void StagePanel::GetStageName() {
    Engine::Text* text = _stageNameText.Get();
    if (text == nullptr)
        return;
    auto row = DataControl::GetData<StageData>::Find(_selectStageLevel);
    std::string name = Translations::Instance()->GetText(row->stage_name);
    text->SetText(name + "-" + std::to_string(_selectStageLevel));
    TranslationsUtil::ApplyFont(text, 2);
}

void StagePanel::ChangeStage(int delta) {
    // With a furthest stage of 7, a step up from 7 stays at 7 and a step down from 1 stays at 1.
    _selectStageLevel = std::clamp(_selectStageLevel + delta, MIN_STAGE_LEVEL, _maxStageLevel);
    GetStageName();
    UpdateArrowButtons();
}

void StagePanel::UpdateArrowButtons() {
    if (Engine::Button* next = _btn_NextStage.Get())
        next->GetGameObject()->SetActive(_selectStageLevel < _maxStageLevel);
    if (Engine::Button* previous = _btn_PrevStage.Get())
        previous->GetGameObject()->SetActive(_selectStageLevel > MIN_STAGE_LEVEL);
}

void StagePanel::OnShow() {
    Quarn::Data::CurrencyManager::Instance().AllShowCurrencyView();
    if (StageRewardView* view = _stageRewardView.Get())
        view->RefreshRewardView(StageDataInfo());
    RefreshUnit();
    RefreshStageView();
}

void StagePanel::OnRefresh() {
    RefreshStageView();
}

void StagePanel::OnRelease() {
    if (LobbyStageThumbnail* thumbnail = _lobbyStageThumbnail.Get()) {
        // The background has to be released while the thumbnail still exists, so this comes before
        // Destroy.
        thumbnail->Background().Release();
        Engine::Destroy(thumbnail->GetGameObject());
    }
    _lobbyStageThumbnail = nullptr;
    _isInit = false;
}

// Returns false and leaves _lobbyUnits unchanged when the handler supplies no figure. A slot
// beyond the spawn list passes a null spawn to the handler, and the figure then keeps its own
// scale.
bool StagePanel::PlaceUnit(EUnit unit, size_t slot) {
    Engine::Transform* spawn =
        slot < _unitSpawnsTfTransforms.size() ? _unitSpawnsTfTransforms[slot].Get() : nullptr;
    LobbyUnit* figure = OnAddUnitEvent.Invoke(unit, spawn);
    if (figure == nullptr)
        return false;
    if (spawn != nullptr)
        figure->GetTransform()->SetLocalScale(spawn->LocalScale());
    figure->SetAnimation(LobbyUnit::ANIM_MOVE);
    _lobbyUnits.emplace_back(figure);
    return true;
}

void StagePanel::AddUnit() {
    _lobbyUnits.clear();
    std::vector<EUnit> units;
    for (const auto& row : DataControl::GetData<Vexil::Mendro::UnitData>::FindAll()) {
        if (UnitData() != nullptr && UnitData()->IsUnlockedUnit(row->ID))
            units.push_back(row->EUnit);
    }
    // Up to five units are placed in table order, unit i at spawn i. Stopping at the first missing
    // figure keeps a figure's place in _lobbyUnits equal to its slot, which RefreshUnit uses to
    // find its spawn.
    if (units.size() <= static_cast<size_t>(MAX_LOAD_UNIT_COUNT)) {
        for (size_t i = 0; i < units.size(); ++i) {
            if (!PlaceUnit(units[i], i))
                break;
            // Five figures get the orders 0, 1, 0, 1, 0, so neighbours never share one.
            _lobbyUnits.back()->SetSortingOrder(static_cast<int>(i % 2));
        }
        return;
    }
    // Distinct units in the order they are drawn; a unit without a figure
    // is passed over, so the parade still fills its places.
    std::vector<bool> tried(units.size(), false);
    size_t triedCount = 0;
    while (_lobbyUnits.size() < static_cast<size_t>(MAX_LOAD_UNIT_COUNT) &&
           triedCount < units.size()) {
        // A repeated draw is skipped without being counted, so the loop ends at five figures or
        // once each unit has been tried. With 8 units of which 4 have no figure, it tries all 8
        // and ends with 4 figures.
        int index = Engine::Random::Range(0, static_cast<int>(units.size()));
        if (tried[static_cast<size_t>(index)])
            continue;
        tried[static_cast<size_t>(index)] = true;
        ++triedCount;
        PlaceUnit(units[static_cast<size_t>(index)], _lobbyUnits.size());
    }
}

// Takes a figure made elsewhere and ignores it when it is null or the parade is full. The figure
// gets its spawn's position and scale at the next RefreshUnit, by its index.
void StagePanel::NewAddUnit(LobbyUnit* unit) {
    if (unit == nullptr || _lobbyUnits.size() >= static_cast<size_t>(MAX_LOAD_UNIT_COUNT))
        return;
    _lobbyUnits.emplace_back(unit);
}

void StagePanel::RefreshUnit() {
    for (size_t i = 0; i < _lobbyUnits.size(); ++i) {
        LobbyUnit* figure = _lobbyUnits[i].Get();
        Engine::Transform* spawn =
            i < _unitSpawnsTfTransforms.size() ? _unitSpawnsTfTransforms[i].Get() : nullptr;
        // An entry whose figure is gone is skipped and not removed, so the figures after it keep
        // their spawns.
        if (figure == nullptr || spawn == nullptr)
            continue;
        figure->SetPosition(GetTransform(), spawn->Position());
        figure->GetTransform()->SetLocalScale(spawn->LocalScale());
        figure->SetAnimation(LobbyUnit::ANIM_MOVE);
    }
}

namespace {

// The first matching row wins; null means the stage has no milestone, which the reward view treats
// as nothing to collect.
DataControl::RowPtr<MilestoneData> MilestoneOf(int level) {
    for (const auto& row : DataControl::GetData<MilestoneData>::FindAll()) {
        if (row->stage_ID == level)
            return row;
    }
    return nullptr;
}

}  // namespace

std::vector<InfoData> StagePanel::StageDataInfo() {
    std::optional<int> cleared =
        StageRewardData() != nullptr ? StageRewardData()->GetLastClearedStageLevel() : std::nullopt;
    int level = cleared.value_or(_selectStageLevel);
    // The answer of IsStageRewarded is read as "can be collected now": true enables the button and
    // lights the dot.
    bool collectable = StageRewardData() != nullptr && StageRewardData()->IsStageRewarded(level);
    _rewardedStageLevel = level;
    if (StageRewardView* view = _stageRewardView.Get())
        view->RefreshRewardButton(collectable);
    if (Engine::GameObject* dot = _resultViewRedDot.Get())
        dot->SetActive(collectable);
    std::vector<InfoData> infos;
    // A last cleared stage of 4 gives the rows of 3, 4 and 5. At stage 1 the Previous entry
    // carries null rows, which hides its panel.
    infos.emplace_back(EStageInfoType::Previous,
                       level > MIN_STAGE_LEVEL ? StageDataExtension::GetData(level - 1) : nullptr,
                       level > MIN_STAGE_LEVEL ? MilestoneOf(level - 1) : nullptr);
    infos.emplace_back(EStageInfoType::Current, StageDataExtension::GetData(level),
                       MilestoneOf(level));
    infos.emplace_back(EStageInfoType::Next, StageDataExtension::GetData(level + 1),
                       MilestoneOf(level + 1));
    return infos;
}

}  // namespace Quarn::Lobby
