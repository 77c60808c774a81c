#pragma once
// The on-screen currency bar and the small currency icons. Start-up creates
// the bar's view and a pool of icons; until the view exists the bar's calls
// and drops do nothing, and the reward effect, whose callback somebody waits
// for, throws. Amounts live in the currency record; this only shows them,
// except that a drop in a stage credits the run at once.
#include <functional>
#include <memory>

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "engine/task/Task.h"
#include "framework/data/TableEnums.h"
#include "presentation/pool/PoolBase.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Quarn::Util {
class CurrencyItem;
class CurrencyView;
}  // namespace Quarn::Util

namespace Quarn::Data {

class CurrencyManager {
public:
    static constexpr const char* ADDRESSABLE_KEY_CURRENCY_VIEW = "CurerncyView";
    static constexpr const char* ADDRESSABLE_KEY_CURRENCY = "CurrencyItem";
    static constexpr int INITIAL_ITEM_COUNT = 20;

    static CurrencyManager& Instance();

    CurrencyManager() = default;
    CurrencyManager(const CurrencyManager&) = delete;
    CurrencyManager& operator=(const CurrencyManager&) = delete;
    ~CurrencyManager();

    // Creates the view over the loaded save file's currency record and the
    // icon pool. A failed load reaches the awaiter and leaves no view behind,
    // so start-up can run it again.
    Engine::Task<void> Initialize();

    void ShowCurrencyView(Vexil::Mendro::ECurrency currency);
    void HideCurrencyView(Vexil::Mendro::ECurrency currency);
    void AllShowCurrencyView();
    void AllHideCurrencyView();
    void UpdateCurrencyText(Vexil::Mendro::ECurrency currency, int value);
    void Release();

    // The reward burst flying into the currency's panel; callback runs when
    // the icons have arrived. Throws std::logic_error before Initialize.
    void ShowCurrencyEffect(Vexil::Mendro::ECurrency currency, int count,
                            std::function<void()> callback);

    // A dying enemy's drop: credits the run now, falls, rests a second of game
    // time and flies into the stage HUD's counter. Nothing without the view.
    void CurrencyItemDrop(Vexil::Mendro::ECurrency currency, Engine::Transform* spawnTF,
                          Engine::Transform* dropTF, int amount, float height);
    // One icon for the view's reward effect.
    Quarn::Util::CurrencyItem* CurrencyItemSpawn(Vexil::Mendro::ECurrency currency);
    void CurrencyItemDespawn(Vexil::Mendro::ECurrency currency, Quarn::Util::CurrencyItem* item);

    Quarn::Util::CurrencyView* View() const { return _currencyView.Get(); }

private:
    bool HasView() const { return _currencyView.Get() != nullptr; }

    static Engine::Transform* CanvasOf(const Quarn::Util::CurrencyView& view);
    Engine::Task<void> CreateCurrencyPool(Engine::Transform* parent);
    void DiscardView();
    Quarn::Util::CurrencyItem* TakeCurrencyItem(Vexil::Mendro::ECurrency currency);
    void PutBackCurrencyItem(Vexil::Mendro::ECurrency currency, Quarn::Util::CurrencyItem* item);
    Engine::Routine FlyToCounter(Vexil::Mendro::ECurrency currency,
                                 Engine::Ref<Quarn::Util::CurrencyItem> item);
    void FlyInto(Vexil::Mendro::ECurrency currency, Quarn::Util::CurrencyItem* icon,
                 Engine::RectTransform* target);

    Engine::Ref<Quarn::Util::CurrencyView> _currencyView;
    std::unique_ptr<::Util::Pool::PoolBase<Quarn::Util::CurrencyItem>> _currencyPool;
    // The icon template stays loaded: the pool grows from it.
    Engine::AssetHandle _currencyItemHandle;
};

}  // namespace Quarn::Data
