/*
 * Runs a popup's life between Show and Hide: its root object is switched on and off, the panel
 * plays a short scale-in, and the two buttons call the derived class's handlers. Init must come
 * first, since it wires those handlers through RunButtonHandler. That wrapper and Hide share a
 * depth counter and a pending flag, which decide whether OnHideEvent goes out at once or when the
 * click ends.
 */
#include "presentation/popup/PopupBase.h"

#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Popup {

void PopupBase::Init() {
    if (Engine::Button* enter = _enterBTN.Get())
        enter->onClick.AddListener(
            [this] { RunButtonHandler(&PopupBase::OnEnterPopupBtnListener); });
    if (Engine::Button* exit = _exitBTN.Get())
        exit->onClick.AddListener(
            [this] { RunButtonHandler(&PopupBase::OnExitPopupBtnAddListener); });
    OnInit();
    // This is a full Hide: OnHide runs after OnInit, and a listener attached to OnHideEvent before
    // Init already hears from it.
    Hide();
}

void PopupBase::Show() {
    if (_ctsTween) {
        _ctsTween->Cancel();
        _ctsTween.reset();
    }
    _ctsTween = std::make_unique<Engine::CancellationTokenSource>();
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(true);
    ShowSequenceAsync(_ctsTween->Token()).Forget();
    OnShow();
}

void PopupBase::Hide() {
    if (Engine::GameObject* parent = _parent.Get())
        parent->SetActive(false);
    OnHide();
    if (_buttonHandlerDepth > 0) {
        _hideEventPending = true;
        return;
    }
    RaiseHideEvent();
}

bool PopupBase::IsShown() const {
    Engine::GameObject* parent = _parent.Get();
    return parent != nullptr && parent->ActiveSelf();
}

void PopupBase::EnterPopupBtnAddListener(std::function<void()> action) {
    // Added actions do not pass through RunButtonHandler, so a Hide made from one on a plain click
    // raises OnHideEvent at once.
    if (Engine::Button* enter = _enterBTN.Get())
        enter->onClick.AddListener(std::move(action));
}

void PopupBase::ExitPopupBtnListener(std::function<void()> action) {
    if (Engine::Button* exit = _exitBTN.Get())
        exit->onClick.AddListener(std::move(action));
}

void PopupBase::ClearButtonEvent() {
    if (Engine::Button* enter = _enterBTN.Get())
        enter->onClick.RemoveAllListeners();
    if (Engine::Button* exit = _exitBTN.Get())
        exit->onClick.RemoveAllListeners();
}

void PopupBase::ActivateEnterPopupButton(bool isActive) {
    if (Engine::Button* enter = _enterBTN.Get())
        enter->GetGameObject()->SetActive(isActive);
}

void PopupBase::ActivateExitPopupButton(bool isActive) {
    if (Engine::Button* exit = _exitBTN.Get())
        exit->GetGameObject()->SetActive(isActive);
}

void PopupBase::RunButtonHandler(void (PopupBase::*handler)()) {
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        // The destructor lowers the depth even when the handler throws. A Hide inside the handler
        // sees depth 1 and only sets the flag; after this block the depth is 0 and the event goes
        // out.
        Depth inside(_buttonHandlerDepth);
        (this->*handler)();
    }
    if (_buttonHandlerDepth == 0 && _hideEventPending)
        RaiseHideEvent();
}

void PopupBase::RaiseHideEvent() {
    // Cleared before the listeners run, so a click handled from within one does not raise the same
    // hide again.
    _hideEventPending = false;
    OnHideEvent.Invoke(this);
}

// Unscaled, so a popup that stops the game's time still reaches full size.
// Only x and y are animated; z stays as the template has it.
Engine::Task<void> PopupBase::ShowSequenceAsync(Engine::CancellationToken token) {
    Engine::GameObject* panel = _popupPanel.Get();
    if (panel == nullptr)
        co_return;
    Engine::Ref<Engine::Transform> target(panel->GetTransform());
    // Holds a Ref, not a raw pointer: the panel may be destroyed while the tween runs, and the
    // write then does nothing.
    auto write = [target](float s) {
        if (Engine::Transform* tf = target.Get())
            tf->SetLocalScale(Engine::Vector3(s, s, tf->LocalScale().z));
    };
    // DOFloatAsync does not set its start value, so the enlarged size is applied here.
    write(SCALE_FROM);
    try {
        auto scaleIn = Quarn::Tween::DoTween::DOFloatAsync(
            SCALE_FROM, 1.0f, SCALE_TIME, Quarn::Tween::ETweenCurveType::Linear, write, {}, token);
        co_await scaleIn;
    } catch (const Engine::OperationCanceled&) {
        // A newer Show took over the panel.
    }
}

}  // namespace Quarn::Popup
