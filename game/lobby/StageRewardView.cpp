/*
 * Shows up to three stage panels with the reward of the current stage, and pays that reward when
 * the button is pressed. Init indexes the panels by type and must come before RefreshRewardView,
 * which otherwise finds no panel and stops at the logged error. A refresh binds the button to the
 * current reward row; a press runs Reward, which hands out the currencies through an event and
 * then reports the claim through a callback. The caller decides whether the button can be pressed,
 * except that a stage without a milestone turns it off.
 */
#include "game/lobby/StageRewardView.h"

#include <algorithm>
#include <string>

#include "engine/assets/AssetFields.h"
#include "engine/core/Log.h"
#include "framework/data/EnumNames.h"
#include "framework/data/GetData.h"
#include "game/data/SaveBatch.h"
#include "presentation/assets/ResourceUtil.h"

namespace Quarn::Lobby {

using Vexil::Mendro::RewardData;

// A name's position equals its enum value: "Current" is found at 1 and becomes Current. An unknown
// name returns false and leaves out unchanged.
bool TryParseEnumName(std::string_view name, EStageInfoType& out) {
    static constexpr std::string_view names[] = {"Previous", "Current", "Next"};
    for (int i = 0; i < 3; ++i) {
        if (name == names[i]) {
            out = static_cast<EStageInfoType>(i);
            return true;
        }
    }
    return false;
}

ZEMBRANT_REGISTER_COMPONENT(StageRewardView, "StageRewardView", StageRewardView::RegisterFields(r));

void StageRewardView::RegisterFields(Engine::ComponentRegistration<StageRewardView>& r) {
    r.Field("_stageNameTMP", &StageRewardView::_stageNameTMP);
    r.Field("_parnet", &StageRewardView::_parnet);
    r.Field("_rewardButton", &StageRewardView::_rewardButton);
    r.Field("_exitButton", &StageRewardView::_exitButton);
    r.Field("_rewardButtonSprite", &StageRewardView::_rewardButtonSprite);
    r.Field("_stageInfos", &StageRewardView::_stageInfos);
    r.Field("_rewardPanels", &StageRewardView::_rewardPanels);
}

void StageRewardView::StageInfo::DescribeFields(RecordFields<StageInfo>& f) {
    f.Field("_infoType", &StageInfo::_infoType).Field("_mainPanel", &StageInfo::_mainPanel);
}

void StageRewardView::StageInfo::ActivatePanel(bool active) const {
    if (Engine::GameObject* panel = _mainPanel.Get())
        panel->SetActive(active);
}

void StageRewardView::RewardPanelInfo::DescribeFields(RecordFields<RewardPanelInfo>& f) {
    f.Field("_parent", &RewardPanelInfo::_parent)
        .Field("_rewardPanelImg", &RewardPanelInfo::_rewardPanelImg)
        .Field("_valueText", &RewardPanelInfo::_valueText);
}

void StageRewardView::RewardPanelInfo::ActivatePanel(bool active) const {
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(active);
}

void StageRewardView::RewardPanelInfo::SetRewardInfo(const std::shared_ptr<Engine::Sprite>& sprite,
                                                     int value) const {
    if (Engine::Image* image = _rewardPanelImg.Get())
        image->sprite = sprite;
    if (Engine::Text* text = _valueText.Get())
        text->SetText("x" + std::to_string(value));
}

void StageRewardView::Init() {
    _stageInfoDictionary.clear();
    for (size_t i = 0; i < _stageInfos.size(); ++i) {
        // The first entry of a type wins; a later one with the same type is never found by Info.
        if (Info(_stageInfos[i].InfoType()) == nullptr)
            _stageInfoDictionary.emplace_back(_stageInfos[i].InfoType(), i);
    }
    if (Engine::Button* exit = _exitButton.Get())
        exit->onClick.AddListener([this] { HideRewardView(); });
    HideRewardView();
}

// The pointer leads into _stageInfos and holds only while that vector is not changed.
const StageRewardView::StageInfo* StageRewardView::Info(EStageInfoType type) const {
    for (const auto& [infoType, index] : _stageInfoDictionary) {
        if (infoType == type)
            return &_stageInfos[index];
    }
    return nullptr;
}

void StageRewardView::Show() {
    if (Engine::GameObject* parent = _parnet.Get())
        parent->SetActive(true);
}

void StageRewardView::HideRewardView() {
    if (Engine::GameObject* parent = _parnet.Get())
        parent->SetActive(false);
}

bool StageRewardView::IsShown() const {
    Engine::GameObject* parent = _parnet.Get();
    return parent != nullptr && parent->ActiveSelf();
}

void StageRewardView::RefreshRewardButton(bool isInteractable) {
    Engine::Button* button = _rewardButton.Get();
    if (button == nullptr)
        return;
    button->interactable = isInteractable;
    // Sprite 0 is the enabled look and sprite 1 the disabled one. A shorter list leaves the
    // picture as it is.
    size_t index = isInteractable ? 0 : 1;
    auto* image = button->GetComponent<Engine::Image>();
    if (image != nullptr && index < _rewardButtonSprite.size())
        image->sprite = _rewardButtonSprite[index];
}

void StageRewardView::RefreshRewardView(const std::vector<InfoData>& infos) {
    const InfoData* current = nullptr;
    for (const InfoData& info : infos) {
        const StageInfo* panel = Info(info.InfoType);
        if (panel == nullptr)
            continue;
        // A neighbour without a stage row, such as the one before stage 1, has its panel hidden.
        panel->ActivatePanel(info.StageData != nullptr);
        if (info.StageData != nullptr && info.InfoType == EStageInfoType::Current)
            current = &info;
    }
    // Returning here leaves the name, the reward panels and the button's listener as the last
    // refresh set them.
    if (current == nullptr) {
        Engine::Log::Error("스테이지에 대한 정보가 없습니다.");
        return;
    }
    if (Engine::Text* name = _stageNameTMP.Get())
        name->SetText(std::to_string(current->StageData->ID));
    // All panels go dark first, so a reward with one currency that follows one with three does not
    // keep two old panels.
    for (const RewardPanelInfo& panel : _rewardPanels)
        panel.ActivatePanel(false);
    if (current->MilestoneData == nullptr) {
        // A stage without a milestone has nothing to collect.
        if (Engine::Button* button = _rewardButton.Get())
            button->onClick.RemoveAllListeners();
        // StagePanel evaluates StageDataInfo(), which sets the button, before this method runs, so
        // the disabled state set here is the one that stays.
        RefreshRewardButton(false);
        return;
    }
    auto row =
        Vexil::Util::DataControl::GetData<RewardData>::Find(current->MilestoneData->Reward_ID);
    RewardButtonAddListener(row);
    // The two columns pair up by index and the shorter one sets the limit: three currencies with
    // two values give two pairs. The panels may show fewer pairs, but Reward pays them all.
    size_t count = std::min(row->ECurrency.size(), row->values.size());
    for (size_t i = 0; i < count && i < _rewardPanels.size(); ++i) {
        _rewardPanels[i].ActivatePanel(true);
        _rewardPanels[i].SetRewardInfo(
            Quarn::Util::ResourceUtil::GetCurrencySprite(row->ECurrency[i]), row->values[i]);
    }
}

void StageRewardView::RewardButtonAddListener(Vexil::Util::DataControl::RowPtr<RewardData> data) {
    Engine::Button* button = _rewardButton.Get();
    if (button == nullptr)
        return;
    // Refreshes repeat, so the old listener has to go first; otherwise one press would pay once
    // for each refresh.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, data] { Reward(data); });
}

void StageRewardView::Reward(const Vexil::Util::DataControl::RowPtr<RewardData>& rewardData) {
    // The currencies and the claim are one action and one save.
    Quarn::Data::SaveBatch batch;
    // The batch above lives until the method returns, so the payouts and the claim callback both
    // fall inside it.
    size_t count = std::min(rewardData->ECurrency.size(), rewardData->values.size());
    for (size_t i = 0; i < count; ++i)
        OnGetCurrencyRewardEvent.Invoke(rewardData->ECurrency[i], rewardData->values[i]);
    if (OnGetRewardEvent)
        OnGetRewardEvent();
}

}  // namespace Quarn::Lobby
