#pragma once
// The canvas of currency counters at the top of the screen and the reward
// effect that goes with them: up to twenty icons burst around a centre,
// pause, and fly one by one along an arc into the counter, which pulses as
// each lands and counts up to the new amount.
//
// Icons come from OnSpawnEvent and go back through their own Despawn. The
// view gives back only icons it still holds: one that has landed (and may
// already be flying for someone else) is never despawned a second time.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Routine.h"
#include "engine/task/Task.h"
#include "framework/data/TableEnums.h"
#include "game/data/IUserCurrency.h"
#include "game/ui/CurrencyItem.h"
#include "game/ui/CurrencyPanelBase.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Quarn::Util {

// Supplies one pooled icon of a currency, or null.
using SpawnCurrencyItem = Engine::Event<CurrencyItem*(Vexil::Mendro::ECurrency)>;

class CurrencyView : public BehaviourBase {
public:
    static constexpr int MAX_CURRENCY_EFFECT_COUNT = 20;
    static constexpr float EXPLOSION_RADIUS = 200.0f;
    static constexpr float EFFECT_TIME = 0.35f;
    // Above the lobby and the stage screens, below popups.
    static constexpr int SORTING_ORDER = 600;

    const char* TypeName() const override { return "CurrencyView"; }

    SpawnCurrencyItem OnSpawnEvent;

    Engine::Canvas* Canvas() const;

    void Init(Quarn::Data::IUserCurrency* currency);
    void ShowAllCurrencyPanel();
    void HideAllCurrencyPanel();
    void ShowCurrencyPanel(Vexil::Mendro::ECurrency currency);
    // The root stays active.
    void HideCurrencyPanel(Vexil::Mendro::ECurrency currency);
    void UpdateCurrencyTMP(Vexil::Mendro::ECurrency currency, int value);
    // The reward effect for `count` units; callback runs when it is over.
    void Show(Vexil::Mendro::ECurrency currency, int count, std::function<void()> callback);
    // Gives back every icon an effect still holds and empties the list.
    void Release();

    // Throws when the template has no panel of that currency.
    Quarn::Lobby::CurrencyPanelBase* Panel(Vexil::Mendro::ECurrency currency) const;
    // Icons handed out since the last Release, and those not yet given back.
    size_t HandedOutCount() const { return _currencyItems.size(); }
    size_t HeldCount() const { return _held.size(); }

    static void RegisterFields(Engine::ComponentRegistration<CurrencyView>& r);

private:
    struct Claim {
        uint64_t number = 0;
        std::shared_ptr<Engine::CancellationTokenSource> flight;
    };
    struct Handed {
        Engine::Ref<CurrencyItem> item;
        uint64_t number = 0;  // 0: the supplier gave nothing
    };
    struct Effect;

    int GetCurrency(Vexil::Mendro::ECurrency currency) const;
    Engine::Routine CoShow(Vexil::Mendro::ECurrency currency, int count, int prev,
                           std::function<void()> callback);
    void SpawnIcons(Effect& effect, int count);
    void Launch(Effect& effect, const Handed& icon);
    Engine::Task<void> Fly(Engine::Ref<CurrencyItem> item, uint64_t number, Engine::Vector3 from,
                           Engine::Vector3 to, std::shared_ptr<int> remaining,
                           Engine::Ref<Quarn::Lobby::CurrencyPanelBase> panel,
                           Engine::CancellationToken token);
    const Claim* Held(const Handed& icon) const;
    void GiveBack(const Handed& icon);

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GameObject> _currencyPanel;
    Engine::Ref<Engine::RectTransform> _center;
    std::vector<Engine::Ref<Quarn::Lobby::CurrencyPanelBase>> _currencyPanels;
    Quarn::Data::IUserCurrency* _userCurrency = nullptr;
    std::vector<std::pair<Vexil::Mendro::ECurrency, Engine::Ref<Quarn::Lobby::CurrencyPanelBase>>>
        _currencyPanelDict;
    std::vector<Handed> _currencyItems;
    std::unordered_map<uint64_t, Claim> _held;  // by the icon's instance id
    uint64_t _nextClaim = 1;
};

}  // namespace Quarn::Util
