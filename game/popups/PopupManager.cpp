/*
 * Builds the popup canvas and its popups, then lets one popup at a time hold the screen.
 * IsOpendPopup marks the screen as taken, and requests made meanwhile go onto a stack. Each
 * popup's hide event leads to NextPopup, which shows the newest waiting popup or frees the screen.
 * Initialize has to load a popup before ShowPopup can find it.
 */
#include "game/popups/PopupManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "presentation/assets/AddressableUtil.h"
#include "presentation/popup/PopupBase.h"
#include "presentation/util/CameraUtil.h"

namespace Quarn::Popup {

PopupManager& PopupManager::Instance() {
    static std::unique_ptr<PopupManager> instance;
    if (!instance) {
        instance = std::make_unique<PopupManager>();
        // The reset destroys the instance, and the next call to Instance then builds a new one and
        // registers again.
        Engine::StaticReset::Register("Quarn::Popup::PopupManager", [] { instance.reset(); });
    }
    return *instance;
}

Engine::Task<void> PopupManager::Initialize() {
    _popupStack.clear();
    auto canvasLoad =
        Quarn::Util::AddressableUtil<Engine::Canvas>::AsyncLoadAddressableWithGameObject(
            KEY_CANVAS);
    auto loadedCanvas = co_await canvasLoad;
    Engine::Canvas* canvas = Engine::Instantiate(loadedCanvas.first);
    // The popups are created under this canvas, so they survive scene changes along with it.
    Engine::DontDestroyOnLoad(canvas->GetGameObject());
    canvas->worldCamera = Quarn::Util::CameraUtil::MainCamera();
    canvas->sortingLayerName = "UI";
    canvas->sortingOrder = SORTING_ORDER;
    _popupCanvas = canvas;
    _popupDict.clear();
    // The cast relies on the enum values running from 0 without gaps, here 0 to 4 for a count of
    // 5.
    for (int i = 0; i < EPOPUP_COUNT; ++i) {
        const auto ePopup = static_cast<EPopup>(i);
        auto popupLoad =
            Quarn::Util::AddressableUtil<PopupBase>::AsyncLoadAddressableWithGameObject(
                std::string(EPopupName(ePopup)));
        auto loadedPopup = co_await popupLoad;
        PopupBase* popup = Engine::Instantiate(loadedPopup.first, canvas->GetTransform());
        popup->Init();
        // Closing a popup is what moves the queue on, so each popup needs this listener.
        popup->OnHideEvent.Add([this](PopupBase* hidden) { PopupHideEvent(hidden); });
        _popupDict.emplace(ePopup, Engine::Ref<PopupBase>(popup));
    }
}

void PopupManager::ShowPopup(EPopup ePopup) {
    PopupBase* popup = GetPopup(ePopup);
    if (popup == nullptr)
        return;
    if (IsOpendPopup) {
        _popupStack.emplace_back(popup);
        return;
    }
    // Set before Show, so a request made while the popup is being shown waits its turn.
    IsOpendPopup = true;
    popup->Show();
}

PopupBase* PopupManager::GetPopup(EPopup ePopup) const {
    auto it = _popupDict.find(ePopup);
    return it == _popupDict.end() ? nullptr : it->second.Get();
}

void PopupManager::SetPopupOpen(bool isOpen) {
    IsOpendPopup = isOpen;
    if (!isOpen)
        NextPopup();
}

void PopupManager::PopupHideEvent(PopupBase* popup) {
    // The closing popup may also wait (it was asked for while open); it is
    // not shown again, and those below it keep their order.
    auto waiting =
        std::find_if(_popupStack.rbegin(), _popupStack.rend(),
                     [popup](const Engine::Ref<PopupBase>& w) { return w.Get() == popup; });
    // A reverse iterator's base points one element further on, hence the step. With A, B, C
    // waiting and B closing, next(waiting).base() points at B, and A, C remain.
    if (waiting != _popupStack.rend())
        _popupStack.erase(std::next(waiting).base());
    NextPopup();
}

void PopupManager::NextPopup() {
    if (_popupStack.empty()) {
        // The flag drops only when nothing waits. Otherwise it stays set through the change from
        // one popup to the next.
        IsOpendPopup = false;
        return;
    }
    ShowWaiting();
}

// The shown popup holds the screen, so a later request waits behind it.
void PopupManager::ShowWaiting() {
    // Copied, because pop_back destroys the element that back refers to.
    Engine::Ref<PopupBase> next = _popupStack.back();
    _popupStack.pop_back();
    IsOpendPopup = true;
    // A popup destroyed while waiting gives null and is skipped. Each round removes one entry, so
    // the calls between NextPopup and ShowWaiting end.
    if (PopupBase* popup = next.Get())
        popup->Show();
    else
        NextPopup();
}

}  // namespace Quarn::Popup
