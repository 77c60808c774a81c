/*
 * Keeps one counter panel per currency and plays the reward effect into them. Init must run first,
 * since it fills the lookup the other calls use. Show starts CoShow, which spawns icons, sends
 * them off through Launch and Fly, and waits for a shared count of unfinished flights to reach
 * zero before the callback. _currencyItems lists what was handed out since the last Release, while
 * _held maps an object to its current claim; GiveBack acts only on a matching claim.
 */
#include "game/ui/CurrencyView.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "framework/data/EnumNames.h"
#include "presentation/tween/DoTween.h"
#include "presentation/util/CameraUtil.h"
#include "presentation/util/CoroutineUtil.h"

namespace Quarn::Util {

using Quarn::Lobby::CurrencyPanelBase;
using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;
using Vexil::Mendro::ECurrency;

// One reward effect: its panel, its own icons in spawn order, and how many
// of them are still in the air.
struct CurrencyView::Effect {
    ECurrency currency = ECurrency::Coin;
    Engine::Ref<CurrencyPanelBase> panel;
    std::vector<Handed> icons;
    // Shared with each Fly, so the counter outlives this struct if the routine ends while icons
    // are in the air.
    std::shared_ptr<int> remaining = std::make_shared<int>(0);
};

ZEMBRANT_REGISTER_COMPONENT(CurrencyView, "CurrencyView", CurrencyView::RegisterFields(r));

void CurrencyView::RegisterFields(Engine::ComponentRegistration<CurrencyView>& r) {
    r.Field("_canvas", &CurrencyView::_canvas);
    r.Field("_currencyPanel", &CurrencyView::_currencyPanel);
    r.Field("_center", &CurrencyView::_center);
    r.Field("_currencyPanels", &CurrencyView::_currencyPanels);
}

Engine::Canvas* CurrencyView::Canvas() const {
    return _canvas.Get();
}

void CurrencyView::Init(Quarn::Data::IUserCurrency* currency) {
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->worldCamera = CameraUtil::MainCamera();
        canvas->sortingLayerName = "UI";
        canvas->sortingOrder = SORTING_ORDER;
    }
    _userCurrency = currency;
    _currencyPanelDict.clear();
    _currencyItems.clear();
    for (const auto& ref : _currencyPanels) {
        CurrencyPanelBase* panel = ref.Get();
        if (panel == nullptr)
            continue;
        // A second panel of the same currency throws before it is initialised; Panel stops at the
        // first match and would never reach it.
        for (const auto& [key, existing] : _currencyPanelDict) {
            if (key == panel->Currency()) {
                throw std::runtime_error("CurrencyView has two panels of " +
                                         Vexil::Util::DataControl::EnumText(key));
            }
        }
        _currencyPanelDict.emplace_back(panel->Currency(), ref);
        panel->Init(currency);
        panel->Hide();
    }
    HideAllCurrencyPanel();
}

CurrencyPanelBase* CurrencyView::Panel(ECurrency currency) const {
    for (const auto& [key, panel] : _currencyPanelDict) {
        if (key == currency && panel.Get() != nullptr)
            return panel.Get();
    }
    throw std::out_of_range("CurrencyView has no panel of " +
                            Vexil::Util::DataControl::EnumText(currency));
}

// Reads the live amount; a currency outside these three, or a call before Init, gives 0.
int CurrencyView::GetCurrency(ECurrency currency) const {
    if (_userCurrency == nullptr)
        return 0;
    switch (currency) {
        case ECurrency::Coin:
            return _userCurrency->Coin();
        case ECurrency::Diamond:
            return _userCurrency->Diamond();
        case ECurrency::Stamina:
            return _userCurrency->Stamina();
        default:
            return 0;
    }
}

void CurrencyView::ShowAllCurrencyPanel() {
    for (const auto& [key, panel] : _currencyPanelDict) {
        if (CurrencyPanelBase* p = panel.Get())
            p->Show(GetCurrency(key));
    }
    if (Engine::GameObject* root = _currencyPanel.Get())
        root->SetActive(true);
}

void CurrencyView::HideAllCurrencyPanel() {
    for (const auto& [key, panel] : _currencyPanelDict) {
        if (CurrencyPanelBase* p = panel.Get())
            p->Hide();
    }
    if (Engine::GameObject* root = _currencyPanel.Get())
        root->SetActive(false);
}

void CurrencyView::ShowCurrencyPanel(ECurrency currency) {
    // Looked up before the root is switched on, so a missing panel throws with nothing changed.
    CurrencyPanelBase* panel = Panel(currency);
    if (Engine::GameObject* root = _currencyPanel.Get())
        root->SetActive(true);
    panel->Show(GetCurrency(currency));
}

void CurrencyView::HideCurrencyPanel(ECurrency currency) {
    Panel(currency)->Hide();
}

void CurrencyView::UpdateCurrencyTMP(ECurrency currency, int value) {
    Panel(currency)->UpdateCurrencyTMP(value);
}

void CurrencyView::Show(ECurrency currency, int count, std::function<void()> callback) {
    CurrencyPanelBase* panel = Panel(currency);
    // The stored amount is taken as the one before the reward: with 100 stored and a count of 50,
    // the text runs from 100 to 150. Crediting the reward before this call would make it end at
    // 200.
    int prev = GetCurrency(currency);
    panel->UpdateCurrencyTMP(prev);
    StartCoroutine(CoShow(currency, count, prev, std::move(callback)));
}

Engine::Routine CurrencyView::CoShow(ECurrency currency, int count, int prev,
                                     std::function<void()> callback) {
    // A zero reward calls back without showing the panel or waiting. A negative count goes on: it
    // spawns no icons, but the text still counts from prev down.
    if (count == 0) {
        if (callback)
            callback();
        co_return;
    }
    ShowCurrencyPanel(currency);
    Effect effect;
    effect.currency = currency;
    effect.panel = Panel(currency);
    SpawnIcons(effect, count);
    co_yield CoroutineUtil::Wait_500ms;
    *effect.remaining = static_cast<int>(effect.icons.size());
    // The first icon leaves at once and each later one a frame after the last, so 20 icons take 19
    // extra yields.
    for (size_t i = 0; i < effect.icons.size(); ++i) {
        if (i > 0)
            co_yield nullptr;
        Launch(effect, effect.icons[i]);
    }
    if (CurrencyPanelBase* panel = effect.panel.Get())
        panel->UpdateCurrencyText(prev, prev + count);
    // Each icon lowers the count once, whether it lands, is cancelled or could not be launched; a
    // missed one would keep the callback from ever running.
    while (*effect.remaining > 0)
        co_yield nullptr;
    co_yield CoroutineUtil::Wait_500ms;
    if (callback)
        callback();
}

void CurrencyView::SpawnIcons(Effect& effect, int count) {
    CurrencyPanelBase* panel = effect.panel.Get();
    Engine::RectTransform* target = panel != nullptr ? panel->Rect() : nullptr;
    Engine::Vector2 centre = _center.Get() ? _center->AnchoredPosition() : Engine::Vector2();
    // One icon per unit up to the cap: a count of 7 asks for 7 icons, 500 for 20. The text still
    // counts the full amount.
    int wanted = std::min(count, MAX_CURRENCY_EFFECT_COUNT);
    for (int i = 0; i < wanted; ++i) {
        CurrencyItem* item = OnSpawnEvent.Invoke(effect.currency);
        if (item == nullptr) {
            // Recorded all the same; spawning stops at the first gap.
            _currencyItems.push_back(Handed{});
            return;
        }
        // The number rises with each hand-out and Release does not reset it, so a pooled object
        // that comes round again gets a new claim and older notes of it stop matching.
        Handed handed{item, _nextClaim++};
        auto flight = std::make_shared<Engine::CancellationTokenSource>();
        _held[item->InstanceId()] = Claim{handed.number, flight};
        _currencyItems.push_back(handed);
        effect.icons.push_back(handed);
        Engine::RectTransform* rect = item->Rect();
        if (rect == nullptr)
            continue;
        rect->SetAnchoredPosition(Engine::Vector2(0.0f, 0.0f));
        if (target != nullptr)
            item->SetDeltaSize(target->SizeDelta());
        Engine::Vector2 burst = centre + Engine::Random::InsideUnitCircle() * EXPLOSION_RADIUS;
        // Shares its token with the later flight, so one Cancel stops both.
        DoTween::DOMoveAsyncTimeBase(rect, rect->AnchoredPosition(), burst, EFFECT_TIME,
                                     ETweenCurveType::EaseInSine, {}, flight->Token())
            .Forget();
    }
}

void CurrencyView::Launch(Effect& effect, const Handed& icon) {
    const Claim* claim = Held(icon);
    CurrencyItem* item = icon.item.Get();
    CurrencyPanelBase* panel = effect.panel.Get();
    Engine::RectTransform* target = panel != nullptr ? panel->Rect() : nullptr;
    if (claim == nullptr || item == nullptr || target == nullptr) {
        // Given back by Release (or gone) while the effect paused.
        --*effect.remaining;
        return;
    }
    Engine::Transform* tf = item->GetTransform();
    // Copied out of the claim, because Fly can end in GiveBack, which erases the entry that claim
    // points to.
    Engine::CancellationToken token = claim->flight->Token();
    DoTween::DORotateAsync(tf, tf->Rotation(), target->Rotation(), EFFECT_TIME,
                           ETweenCurveType::EaseInSine, {}, token)
        .Forget();
    Fly(icon.item, icon.number, tf->Position(), target->Position(), effect.remaining, effect.panel,
        token)
        .Forget();
}

Engine::Task<void> CurrencyView::Fly(Engine::Ref<CurrencyItem> item, uint64_t number,
                                     Engine::Vector3 from, Engine::Vector3 to,
                                     std::shared_ptr<int> remaining,
                                     Engine::Ref<CurrencyPanelBase> panel,
                                     Engine::CancellationToken token) {
    // The view may be destroyed during the wait, so it is checked through this Ref before being
    // used again.
    Engine::Ref<CurrencyView> self(this);
    bool landed = false;
    try {
        co_await DoTween::DOMoveAlongParabola_TimeBaseAsync(item->GetTransform(), from, to, 1.0f,
                                                            EFFECT_TIME, false,
                                                            ETweenCurveType::Linear, {}, token);
        landed = true;
    } catch (const Engine::OperationCanceled&) {
        // Given back by Release in flight: it lands nowhere.
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("A currency icon stopped flying: ") + e.what());
    }
    // Only a finished flight pulses the panel and returns the icon. After a failure other than a
    // cancel, the icon stays held until Release.
    if (landed && self.Get() != nullptr) {
        if (CurrencyPanelBase* p = panel.Get())
            p->AnimationEffect();
        self->GiveBack(Handed{item, number});
    }
    --*remaining;
}

// Object and number must both match. If an icon handed out as number 1 lands and is handed out
// again as 5, the old note finds claim 5 and gets null.
const CurrencyView::Claim* CurrencyView::Held(const Handed& icon) const {
    CurrencyItem* item = icon.item.Get();
    if (item == nullptr || icon.number == 0)
        return nullptr;
    auto it = _held.find(item->InstanceId());
    return it != _held.end() && it->second.number == icon.number ? &it->second : nullptr;
}

void CurrencyView::GiveBack(const Handed& icon) {
    const Claim* claim = Held(icon);
    if (claim == nullptr)
        return;
    // Cancelling first keeps the tweens from moving an object already back in its pool. The erase
    // comes before Despawn so the object carries no old claim when it can be handed out again;
    // claim must not be used after it.
    claim->flight->Cancel();
    CurrencyItem* item = icon.item.Get();
    _held.erase(item->InstanceId());
    item->Despawn();
}

void CurrencyView::Release() {
    for (const Handed& icon : _currencyItems)
        GiveBack(icon);
    // Claims left here had no match in the list, such as icons whose object is gone; their flights
    // are cancelled without a Despawn.
    for (auto& [id, claim] : _held)
        claim.flight->Cancel();
    _held.clear();
    _currencyItems.clear();
}

}  // namespace Quarn::Util
