#pragma once
// One counter of the currency bar: an amount text on a panel that flying
// currency icons aim at, which pulses when an icon lands and counts up to the
// new amount. The kinds format the amount and add their own set-up.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/data/TableEnums.h"
#include "game/data/IUserCurrency.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Lobby {

class CurrencyPanelBase : public Quarn::Util::BehaviourBase {
public:
    static inline const int ANIM_SHOW = Engine::Animator::StringToHash("is_show");
    static constexpr float UPDATE_TIME = 0.3f;

    Vexil::Mendro::ECurrency Currency() const { return _currency; }
    // The target the flying icons aim at.
    Engine::RectTransform* Rect() const { return _rect.Get(); }

    // The kind's set-up, then the test button (1000 of the panel's currency),
    // which a service build hides.
    void Init(Quarn::Data::IUserCurrency* currency);
    void Show(int value);
    void Hide();
    void UpdateCurrencyTMP(int value);
    // A flying icon has landed.
    void AnimationEffect();
    // Restarts the count-up from pre to next over 0.3 s of game time.
    void UpdateCurrencyText(int pre, int next);

    const std::string& AmountText() const;
    bool IsCounting() const { return static_cast<bool>(_coUpdateTMP); }

    template <class T>
    static void AddBaseFields(Engine::ComponentRegistration<T>& r) {
        r.Field("_currency", &CurrencyPanelBase::_currency);
        r.Field("_panel", &CurrencyPanelBase::_panel);
        r.Field("_rect", &CurrencyPanelBase::_rect);
        r.Field("_currencyTMP", &CurrencyPanelBase::_currencyTMP);
        r.Field("_animator", &CurrencyPanelBase::_animator);
        r.Field("_cheatButton", &CurrencyPanelBase::_cheatButton);
    }

protected:
    virtual void OnInit(Quarn::Data::IUserCurrency* currency) = 0;
    virtual std::string OnCurrencyText(int value) = 0;
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    void StopCountUp();
    Engine::Routine CoUpdateTMP(int pre, int next);
    void Cheat(Quarn::Data::IUserCurrency* currency);

    Vexil::Mendro::ECurrency _currency = Vexil::Mendro::ECurrency::Coin;
    Engine::Ref<Engine::GameObject> _panel;
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Ref<Engine::Text> _currencyTMP;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Button> _cheatButton;
    Engine::RoutineHandle _coUpdateTMP;
};

}  // namespace Quarn::Lobby
