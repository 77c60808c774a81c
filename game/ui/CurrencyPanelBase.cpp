/*
 * Shared behaviour of the currency counters: showing and hiding, writing the amount and counting
 * it up over time. Derived panels supply the text format and the hooks, while every write of the
 * amount goes through UpdateCurrencyTMP. At most one count-up is tracked, in _coUpdateTMP, and it
 * is stopped before another starts or the panel hides.
 */
#include "game/ui/CurrencyPanelBase.h"

#include "engine/core/Time.h"
#include "framework/core/VexilBuildSetting.h"
#include "game/ui/CurrencyView.h"

namespace Quarn::Lobby {
namespace {

// AmountText returns a reference, so its fallback has to be a string that outlives the call.
const std::string EMPTY;

}  // namespace

void CurrencyPanelBase::Init(Quarn::Data::IUserCurrency* currency) {
    OnInit(currency);
    Engine::Button* cheat = _cheatButton.Get();
    if (cheat == nullptr)
        return;
    // Free currency is for developers' builds only.
    bool dev = VexilFramework::Core::VexilBuildSetting::IsDevEnvironment();
    cheat->GetGameObject()->SetActive(dev);
    // The handler keeps the raw currency pointer, which must therefore stay valid as long as the
    // button can be clicked.
    if (dev)
        cheat->onClick.AddListener([this, currency] { Cheat(currency); });
}

void CurrencyPanelBase::Cheat(Quarn::Data::IUserCurrency* currency) {
    if (currency != nullptr)
        currency->ChangeCurrency(_currency, 1000);
    // The bar that holds this panel plays the gain, as the currency manager
    // would hand it on.
    if (auto* view = GetComponentInParent<Quarn::Util::CurrencyView>())
        view->Show(_currency, 1000, nullptr);
}

void CurrencyPanelBase::Show(int value) {
    UpdateCurrencyTMP(value);
    if (Engine::GameObject* panel = _panel.Get())
        panel->SetActive(true);
    OnShow();
}

void CurrencyPanelBase::Hide() {
    // Stopped first, so no count-up goes on writing to a hidden panel.
    StopCountUp();
    if (Engine::GameObject* panel = _panel.Get())
        panel->SetActive(false);
    OnHide();
}

void CurrencyPanelBase::UpdateCurrencyTMP(int value) {
    if (Engine::Text* text = _currencyTMP.Get())
        text->SetText(OnCurrencyText(value));
}

const std::string& CurrencyPanelBase::AmountText() const {
    Engine::Text* text = _currencyTMP.Get();
    return text != nullptr ? text->GetText() : EMPTY;
}

void CurrencyPanelBase::AnimationEffect() {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(ANIM_SHOW);
}

void CurrencyPanelBase::UpdateCurrencyText(int pre, int next) {
    // Two count-ups at once would overwrite each other's numbers every frame.
    StopCountUp();
    _coUpdateTMP = StartCoroutine(CoUpdateTMP(pre, next));
}

void CurrencyPanelBase::StopCountUp() {
    if (_coUpdateTMP)
        StopCoroutine(_coUpdateTMP);
    _coUpdateTMP = {};
}

Engine::Routine CurrencyPanelBase::CoUpdateTMP(int pre, int next) {
    float t = 0.0f;
    while (t <= UPDATE_TIME) {
        float progress = t / UPDATE_TIME < 1.0f ? t / UPDATE_TIME : 1.0f;
        // Linear between the two amounts, with the fraction cut off: from 100 to 205, halfway
        // shows 152. A falling amount works too, as the difference is then negative.
        float shown = static_cast<float>(pre) + static_cast<float>(next - pre) * progress;
        UpdateCurrencyTMP(static_cast<int>(shown));
        t += Engine::Time::DeltaTime();
        co_yield nullptr;
    }
    // The last step usually falls short of the full time, so the exact amount is written at the
    // end.
    UpdateCurrencyTMP(next);
    // Forgets the finished routine, so a later StopCountUp does not try to stop it.
    _coUpdateTMP = {};
}

}  // namespace Quarn::Lobby
