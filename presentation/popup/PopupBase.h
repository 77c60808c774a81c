#pragma once
// The base of every managed popup: a confirm (enter) and a close (exit)
// button, a short scale-in when shown, and five handlers the popup fills in.
//
// A popup that closes from one of its own buttons tells the manager only
// after the whole button handler has run. The handlers resume the game's
// time after hiding; were the manager told inside Hide, it would already
// have shown (and paused for) the next waiting popup, and the resume would
// leave the game running under it.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Popup {

class PopupBase : public Quarn::Util::BehaviourBase {
public:
    static constexpr float SCALE_FROM = 1.1f;
    static constexpr float SCALE_TIME = 0.15f;

    // Wires the two buttons, runs OnInit, then hides the popup.
    void Init();
    // Activates the popup, restarts the scale-in and runs OnShow.
    void Show();

    // One more click action, run after the handlers Init wired.
    void EnterPopupBtnAddListener(std::function<void()> action);
    void ExitPopupBtnListener(std::function<void()> action);
    // Removes every click action of both buttons, the wired handlers too.
    void ClearButtonEvent();

    // Raised once per hide, with this popup.
    Engine::Event<void(PopupBase*)> OnHideEvent;

    bool IsShown() const;
    Engine::GameObject* Parent() const { return _parent.Get(); }
    Engine::GameObject* PopupPanel() const { return _popupPanel.Get(); }
    Engine::Button* EnterButton() const { return _enterBTN.Get(); }
    Engine::Button* ExitButton() const { return _exitBTN.Get(); }

    template <class T>
    static void AddBaseFields(Engine::ComponentRegistration<T>& r) {
        r.Field("_parent", &PopupBase::_parent);
        r.Field("_popupPanel", &PopupBase::_popupPanel);
        r.Field("_enterBTN", &PopupBase::_enterBTN);
        r.Field("_exitBTN", &PopupBase::_exitBTN);
    }

protected:
    // Deactivates the popup, runs OnHide and raises OnHideEvent (from a
    // button, once its handler has finished).
    void Hide();
    void ActivateEnterPopupButton(bool isActive);
    void ActivateExitPopupButton(bool isActive);

    virtual void OnInit() = 0;
    virtual void OnEnterPopupBtnListener() = 0;
    virtual void OnExitPopupBtnAddListener() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;

private:
    // The scale-in runs in unscaled time: most popups pause the game the
    // moment they are shown, and would otherwise stay enlarged.
    Engine::Task<void> ShowSequenceAsync(Engine::CancellationToken token);
    void RunButtonHandler(void (PopupBase::*handler)());
    void RaiseHideEvent();

    Engine::Ref<Engine::GameObject> _parent;
    Engine::Ref<Engine::GameObject> _popupPanel;
    Engine::Ref<Engine::Button> _enterBTN;
    Engine::Ref<Engine::Button> _exitBTN;
    std::unique_ptr<Engine::CancellationTokenSource> _ctsTween;
    int _buttonHandlerDepth = 0;
    bool _hideEventPending = false;
};

}  // namespace Quarn::Popup
