/*
 * Shows the outcome of a run with its coins and diamonds and passes the player's choice to the
 * lobby handler: false for the plain reward, true once an advertisement has granted its reward.
 * Init comes first, as it stores the handler, wires the buttons and hides the view. Show then
 * fills and opens it, and Release drops the handler and closes it. The view credits nothing
 * itself; it only displays amounts and reports the choice.
 */
#include "game/stage/ui/StageResultView.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/stage/LayerFilter.h"
#include "presentation/util/CurrencyFormater.h"
#include "services/ads/WatchRewardManager.h"

namespace Quarn::Stage {

using Quarn::Util::CurrencyFormater;

ZEMBRANT_REGISTER_COMPONENT(StageResultView, "StageResultView", StageResultView::RegisterFields(r));

void StageResultView::RegisterFields(Engine::ComponentRegistration<StageResultView>& r) {
    r.Field("_canvas", &StageResultView::_canvas);
    r.Field("_parent", &StageResultView::_parent);
    r.Field("_horizontalGroup", &StageResultView::_horizontalGroup);
    r.Field("_resultPanels", &StageResultView::_resultPanels);
    r.Field("_diamondPanel", &StageResultView::_diamondPanel);
    r.Field("_normalRewardButton", &StageResultView::_normalRewardButton);
    r.Field("_rvRewardButton", &StageResultView::_rvRewardButton);
    r.Field("_getCoinTMP", &StageResultView::_getCoinTMP);
    r.Field("_getDiamondTMP", &StageResultView::_getDiamondTMP);
    r.Field("_rewardCoinTMP", &StageResultView::_rewardCoinTMP);
    r.Field("_animator", &StageResultView::_animator);
}

void StageResultView::Init(const StageToLobbyEventHandler& onStageToLobby) {
    _onStageToLobby = onStageToLobby;
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->sortingLayerName = LayerFilter::SORTING_LAYER_UI;
        canvas->sortingOrder = LayerFilter::RESULT_VIEW_LAYER_ORDER;
    }
    // AddListener adds to what is there, so Init should run once per view; after a second call one
    // press would run NormalReward twice.
    if (Engine::Button* button = _normalRewardButton.Get())
        button->onClick.AddListener([this] { NormalReward(); });
    if (Engine::Button* button = _rvRewardButton.Get())
        button->onClick.AddListener([this] { RVReward(); });
    if (Engine::HorizontalLayoutGroup* group = _horizontalGroup.Get())
        group->SetEnabled(false);
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(false);
    // Show opens a single result panel and closes none, so they must all start hidden here.
    for (const auto& panel : _resultPanels) {
        if (Engine::GameObject* shown = panel.Get())
            shown->SetActive(false);
    }
}

// The order of _resultPanels matters: entry 0 is for victory, entry 1 for any other result. With a
// single entry a defeat yields null, and Show then opens no result panel.
Engine::GameObject* StageResultView::ResultPanel(EResult result) const {
    size_t index = result == EResult::Victory ? 0 : 1;
    return index < _resultPanels.size() ? _resultPanels[index].Get() : nullptr;
}

void StageResultView::Show(const StageResultDataContainer& data) {
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(true);
    if (Engine::Button* button = _rvRewardButton.Get())
        button->GetGameObject()->SetActive(data.IsActiveRewardButton);
    // Rebinding and clearing the winner flag keep an earlier victory from carrying over into this
    // result; the flag is raised again at the end, for a victory only.
    if (Engine::Animator* animator = _animator.Get()) {
        animator->Rebind();
        animator->SetBool(ANIM_WINNER, false);
    }
    if (Engine::GameObject* diamonds = _diamondPanel.Get())
        diamonds->SetActive(data.GetDiamond > 0);
    // The doubling happens in double, so a large count cannot overflow an integer: 1,500,000,000
    // coins show as 3,000,000,000, beyond a signed 32-bit int.
    if (Engine::Text* reward = _rewardCoinTMP.Get())
        reward->SetText(CurrencyFormater::FormatNumber(static_cast<double>(data.GetCoin) * 2.0));
    if (Engine::Text* coins = _getCoinTMP.Get())
        coins->SetText(CurrencyFormater::FormatNumber(data.GetCoin));
    if (Engine::Text* diamonds = _getDiamondTMP.Get())
        diamonds->SetText(CurrencyFormater::FormatNumber(data.GetDiamond));
    if (Engine::HorizontalLayoutGroup* group = _horizontalGroup.Get())
        group->SetEnabled(true);
    if (Engine::Button* button = _normalRewardButton.Get())
        button->GetGameObject()->SetActive(true);
    // A press leaves the buttons non-interactable, and making their objects active again does not
    // undo that.
    SetButtonsInteractable(true);
    if (Engine::GameObject* panel = ResultPanel(data.Result))
        panel->SetActive(true);
    if (data.Result == EResult::Victory) {
        if (Engine::Animator* animator = _animator.Get())
            animator->SetBool(ANIM_WINNER, true);
    }
}

void StageResultView::SetButtonsInteractable(bool interactable) {
    for (Engine::Button* button : {_normalRewardButton.Get(), _rvRewardButton.Get()}) {
        if (button != nullptr)
            button->interactable = interactable;
    }
}

void StageResultView::HideButtons() {
    for (Engine::Button* button : {_normalRewardButton.Get(), _rvRewardButton.Get()}) {
        if (button != nullptr)
            button->GetGameObject()->SetActive(false);
    }
}

// The buttons are locked and hidden before the handler runs, so no further press can come in while
// the lobby deals with this one.
void StageResultView::NormalReward() {
    SetButtonsInteractable(false);
    HideButtons();
    _onStageToLobby.Invoke(false);
}

// The buttons stay closed while the advertisement plays: a second press,
// of either, would credit the run twice. An advertisement that brings no
// reward opens them again.
void StageResultView::RVReward() {
    SetButtonsInteractable(false);
    // The callbacks may run after this view is gone, so they hold a reference they can test
    // instead of a bare this.
    Engine::Ref<StageResultView> self(this);
    // Both callbacks outlive this call and need the same flag, hence the shared pointer. If the
    // reward came first, the last callback finds true and leaves the buttons closed; with no
    // reward it finds false and unlocks them.
    auto granted = std::make_shared<bool>(false);
    Quarn::Ads::WatchRewardManager::Instance()->Watch(
        [self, granted] {
            *granted = true;
            if (StageResultView* view = self.Get()) {
                view->HideButtons();
                view->_onStageToLobby.Invoke(true);
            }
        },
        REWARD_ITEM,
        [self, granted] {
            StageResultView* view = self.Get();
            if (view != nullptr && !*granted)
                view->SetButtonsInteractable(true);
        });
}

// An inactive ancestor also counts as not shown, even if the parent object itself is switched on.
bool StageResultView::IsShown() const {
    Engine::GameObject* parent = _parent.Get();
    return parent != nullptr && parent->ActiveInHierarchy();
}

// With the handler cleared, an advertisement that ends after this no longer reaches the lobby.
void StageResultView::Release() {
    _onStageToLobby.Clear();
    if (Engine::HorizontalLayoutGroup* group = _horizontalGroup.Get())
        group->SetEnabled(false);
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(false);
}

}  // namespace Quarn::Stage
