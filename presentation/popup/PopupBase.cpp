#include "presentation/popup/PopupBase.h"

#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "presentation/tween/TweenRun.h"

namespace Quarn::Popup {
namespace {

using Quarn::Tween::detail::FrameClock;
using Quarn::Tween::detail::RunCondition;
using Quarn::Tween::detail::TimedRun;

// The panel's local scale in x and y; z is left as it is.
struct PanelScale {
    Engine::Ref<Engine::Transform> target;
    float from = 1.0f;
    float to = 1.0f;

    void Write(float s) {
        Engine::Vector3 scale = target->LocalScale();
        target->SetLocalScale(Engine::Vector3(s, s, scale.z));
    }
    void Start() { Write(from); }
    void At(float p, const Engine::AnimationCurve& curve) {
        Write(from + (to - from) * Quarn::Tween::detail::Factor(curve, p));
    }
    void End() { Write(to); }
};

}  // namespace

void PopupBase::Init() {
    if (Engine::Button* enter = _enterBTN.Get())
        enter->onClick.AddListener(
            [this] { RunButtonHandler(&PopupBase::OnEnterPopupBtnListener); });
    if (Engine::Button* exit = _exitBTN.Get())
        exit->onClick.AddListener(
            [this] { RunButtonHandler(&PopupBase::OnExitPopupBtnAddListener); });
    OnInit();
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
        Depth inside(_buttonHandlerDepth);
        (this->*handler)();
    }
    if (_buttonHandlerDepth == 0 && _hideEventPending)
        RaiseHideEvent();
}

void PopupBase::RaiseHideEvent() {
    _hideEventPending = false;
    OnHideEvent.Invoke(this);
}

Engine::Task<void> PopupBase::ShowSequenceAsync(Engine::CancellationToken token) {
    Engine::GameObject* panel = _popupPanel.Get();
    if (panel == nullptr)
        co_return;
    try {
        auto scaleIn = Quarn::Tween::detail::RunTimed(
            PanelScale{Engine::Ref<Engine::Transform>(panel->GetTransform()), SCALE_FROM, 1.0f},
            TimedRun{SCALE_TIME, RunCondition::UntilPast, FrameClock::Unscaled, true},
            Quarn::Tween::ETweenCurveType::Linear, {}, token);
        co_await scaleIn;
    } catch (const Engine::OperationCanceled&) {
        // A newer Show took over the panel.
    }
}

}  // namespace Quarn::Popup
