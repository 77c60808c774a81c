/*
 * Moves a lobby tab between its locked, open, selected and unselected states. Init stores the save
 * records, awaits the kind's own OnInit and binds the tab button last, so handlers must be in
 * OnSelectCategoryPanel by then. Selecting a tab shows its page and hides its red dot, with
 * _isShowingRedDot remembering the dot until the tab is unselected. A scene reference that is not
 * set makes its step do nothing.
 */
#include "game/lobby/LobbyCategoryPanel.h"

#include <string>

#include "engine/ui/Image.h"
#include "framework/core/Debug.h"
#include "game/data/SaveData_User.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Lobby {

using VexilFramework::Core::Debug;

Engine::Task<void> LobbyCategoryPanel::Init(Quarn::Data::SaveData_User& data) {
    // Plain pointers into data, set before OnInit so that the kind's set-up can already read them.
    // The save data has to outlive the panel's use of them.
    _userData = &data.UserData();
    _currencyData = &data.CurrencyData();
    _upgradeData = &data.UpgradeData();
    _unitData = &data.UnitData();
    _tutorialData = &data.TutorialData();
    _artifactData = &data.ArtifactData();
    _stageRewardData = &data.StageRewardData();
    _timeData = &data.TimeData();
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->sortingLayerName = "UI";
        canvas->sortingOrder = 0;
    }
    Engine::GameObject* icon = thumbnailIcon.Get();
    _iconThumbnail = Engine::Ref<Engine::RectTransform>(icon ? icon->GetRectTransform() : nullptr);
    co_await OnInit();
    AddListenerCategoryButton();
}

void LobbyCategoryPanel::AddListenerCategoryButton() {
    Engine::Button* button = _btn_Category.Get();
    if (button == nullptr) {
        Debug::LogError(std::string(ELobbyCategoryName(category)) +
                        " 버튼 컴포넌트가 연결되어있지 않습니다.");
        return;
    }
    if (OnSelectCategoryPanel.Empty()) {
        Debug::LogError("버튼 이벤트가 등록되어있찌않습니다");
        return;
    }
    // The handlers the tab has now; later ones do not reach the button.
    SelectCategoryPanelEventHandler handlers = OnSelectCategoryPanel;
    button->onClick.AddListener([handlers] { handlers.Invoke(); });
    // Reached only when the listener was really added; both early returns above leave it false. A
    // second call would add a second listener, so one press would then run the handlers twice.
    _buttonBound = true;
}

void LobbyCategoryPanel::OpenCategory() {
    if (Engine::GameObject* icon = thumbnailIcon.Get())
        icon->SetActive(true);
    if (Engine::Button* lock = _lockBTN.Get())
        lock->GetGameObject()->SetActive(false);
}

void LobbyCategoryPanel::ShowLocked() {
    if (Engine::GameObject* icon = thumbnailIcon.Get())
        icon->SetActive(false);
    if (Engine::Button* lock = _lockBTN.Get())
        lock->GetGameObject()->SetActive(true);
}

// A tab without a page counts as hidden, so RedDotOnOff still shows its dot at once.
bool LobbyCategoryPanel::IsPageShown() const {
    Engine::GameObject* page = _mainPanel.Get();
    return page != nullptr && page->ActiveSelf();
}

void LobbyCategoryPanel::MoveIcon(Engine::Vector2 from, Engine::Vector2 to) {
    // Not awaited: the caller carries on while the icon is still moving, for 0.125 seconds.
    if (Engine::RectTransform* icon = _iconThumbnail.Get())
        Quarn::Tween::DoTween::DOMoveAsyncTimeBase(icon, from, to, ICON_OFFSET_TIME).Forget();
}

namespace {

void SetButtonSprite(Engine::Button* button, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (button == nullptr)
        return;
    if (auto* image = button->GetComponent<Engine::Image>())
        image->sprite = sprite;
}

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr)
        object->SetActive(active);
}

}  // namespace

void LobbyCategoryPanel::SelectCategoryPanel(const std::shared_ptr<Engine::Sprite>& sprite) {
    Engine::GameObject* dot = _redDot.Get();
    // Must be read before the dot is switched off below, or the tab would forget that it had one.
    _isShowingRedDot = dot != nullptr && dot->ActiveSelf();
    SetActive(_mainPanel.Get(), true);
    SetActive(dot, false);
    SetActive(_nameText.Get(), true);
    // The page is already active here, so the kind's OnShow works on a visible page.
    OnShow();
    MoveIcon({0.0f, 0.0f}, UPWARD_OFFSET);
    SetButtonSprite(_btn_Category.Get(), sprite);
    if (Engine::RectTransform* icon = _iconThumbnail.Get())
        icon->SetLocalScale(SELECT_SCALE);
    if (Engine::RectTransform* tab = _rtf.Get())
        tab->SetLocalScale(SELECT_SCALE);
}

void LobbyCategoryPanel::UnSelectCategoryPanel(LobbyCategoryPanel* previousPanel,
                                               const std::shared_ptr<Engine::Sprite>& sprite) {
    // Only the tab that was selected until now lowers its icon, swaps its sprite and runs OnHide.
    // If Shop was open, Shop's own call enters here, while a call on Artifact with Shop as
    // previousPanel only does the steps below.
    if (previousPanel == this) {
        MoveIcon(UPWARD_OFFSET, {0.0f, 0.0f});
        if (Engine::RectTransform* tab = _rtf.Get())
            tab->SetLocalScale(UNSELECT_SCALE);
        SetButtonSprite(_btn_Category.Get(), sprite);
        // Runs while the page is still active, as _mainPanel is switched off at the end.
        OnHide();
    }
    if (Engine::RectTransform* icon = _iconThumbnail.Get())
        icon->SetLocalScale(UNSELECT_THUMBNAIL_SCALE);
    if (_isShowingRedDot)
        SetActive(_redDot.Get(), true);
    SetActive(_nameText.Get(), false);
    SetActive(_mainPanel.Get(), false);
}

void LobbyCategoryPanel::RedDotOnOff(bool isActive) {
    _isShowingRedDot = isActive;
    // With the page open only the flag changes, and a wanted dot appears when the tab is
    // unselected.
    if (!IsPageShown())
        SetActive(_redDot.Get(), isActive);
}

void LobbyCategoryPanel::LockButtonAddListener(std::function<void()> callback) {
    // Without a lock button the callback is dropped and nothing is reported.
    if (Engine::Button* lock = _lockBTN.Get())
        lock->onClick.AddListener(std::move(callback));
}

}  // namespace Quarn::Lobby
