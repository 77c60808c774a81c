/*
 * Puts currency icons on screen and takes them back into a pool. Initialize has to finish first:
 * it creates the view, hands it the currency record and fills the icon pool for the view's canvas.
 * Two paths then use the icons. The view asks for one through CurrencyItemSpawn, and its despawn
 * event returns it to the pool directly. A stage drop goes through CurrencyItemDrop, and its
 * despawn event starts the flight to the HUD counter, which ends in the pool.
 */
#include "game/data/CurrencyManager.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/audio/SoundManager.h"
#include "game/data/DataManager.h"
#include "game/data/SaveData_User.h"
#include "game/stage/InGameManager.h"
#include "game/ui/CurrencyItem.h"
#include "game/ui/CurrencyView.h"
#include "presentation/assets/AddressableUtil.h"
#include "presentation/assets/ResourceUtil.h"
#include "presentation/tween/DoTween.h"
#include "presentation/util/CoroutineUtil.h"

namespace Quarn::Data {

using Quarn::Stage::InGameManager;
using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;
using Quarn::Util::AddressableUtil;
using Quarn::Util::CurrencyItem;
using Quarn::Util::CurrencyView;
using Vexil::Mendro::ECurrency;

namespace {

// The flight from the ground into the stage HUD's counter.
constexpr float COUNTER_FLIGHT_TIME = 0.5f;

}  // namespace

// Made on first use; the registered reset destroys it and the next call makes and registers a new
// one, so callers should not keep the reference across a reset.
CurrencyManager& CurrencyManager::Instance() {
    static std::unique_ptr<CurrencyManager> instance;
    if (!instance) {
        instance = std::make_unique<CurrencyManager>();
        Engine::StaticReset::Register("Quarn::Data::CurrencyManager", [] { instance.reset(); });
    }
    return *instance;
}

CurrencyManager::~CurrencyManager() {
    // The view outlives scene loads and must not call into a manager that is gone.
    if (CurrencyView* view = _currencyView.Get())
        view->OnSpawnEvent.Remove(this, &CurrencyManager::CurrencyItemSpawn);
}

// The save is checked and the template loaded before the try block, so a failure in either leaves
// nothing to undo. Once the view is instantiated, any failure goes through the catch, which
// removes it.
Engine::Task<void> CurrencyManager::Initialize() {
    auto* save = DataManager::Instance().GetData<SaveData_User>();
    if (save == nullptr)
        throw std::logic_error("CurrencyManager: the save file must be loaded before Initialize");
    auto loaded = co_await AddressableUtil<CurrencyView>::AsyncLoadAddressableWithGameObject(
        ADDRESSABLE_KEY_CURRENCY_VIEW);
    CurrencyView* view = Engine::Instantiate(loaded.first);
    _currencyView = Engine::Ref<CurrencyView>(view);
    try {
        // The handler refers to this manager by plain pointer, which is why the destructor and
        // DiscardView both remove it.
        view->OnSpawnEvent.Add(this, &CurrencyManager::CurrencyItemSpawn);
        view->Init(&save->CurrencyData());
        co_await CreateCurrencyPool(CanvasOf(*view));
    } catch (...) {
        // Start-up may run this again; a second bar must not pile up on a
        // half-made first one.
        DiscardView();
        throw;
    }
    // The view may have been destroyed while the pool was loading, so the reference is asked again
    // instead of trusting the earlier pointer.
    if (CurrencyView* kept = _currencyView.Get())
        Engine::DontDestroyOnLoad(kept->GetGameObject());
}

// Initialize calls this inside its try block, so the throw also discards the view just created.
Engine::Transform* CurrencyManager::CanvasOf(const CurrencyView& view) {
    Engine::Canvas* canvas = view.Canvas();
    if (canvas == nullptr) {
        throw std::runtime_error(std::string("CurrencyManager: the template '") +
                                 ADDRESSABLE_KEY_CURRENCY_VIEW + "' has no canvas for the icons");
    }
    return canvas->GetTransform();
}

// The handler is removed while the view still exists. The pool goes too, because it was built on
// this view's canvas; a later Initialize then starts from the empty state.
void CurrencyManager::DiscardView() {
    if (CurrencyView* view = _currencyView.Get()) {
        view->OnSpawnEvent.Remove(this, &CurrencyManager::CurrencyItemSpawn);
        Engine::Destroy(view->GetGameObject());
    }
    _currencyView.Reset();
    _currencyPool.reset();
}

Engine::Task<void> CurrencyManager::CreateCurrencyPool(Engine::Transform* parent) {
    _currencyPool = std::make_unique<::Util::Pool::PoolBase<CurrencyItem>>(parent);
    auto loaded = co_await AddressableUtil<CurrencyItem>::AsyncLoadAddressableWithGameObject(
        ADDRESSABLE_KEY_CURRENCY);
    _currencyItemHandle = loaded.second;
    // Makes 20 icons up front. Spawn and Despawn must use the same key as here to reach them.
    _currencyPool->Generate(loaded.first, ADDRESSABLE_KEY_CURRENCY, INITIAL_ITEM_COUNT);
}

void CurrencyManager::ShowCurrencyView(ECurrency currency) {
    // Covers both a call before Initialize and one after the view was destroyed; the bar calls
    // below do the same.
    if (!HasView())
        return;
    _currencyView->ShowCurrencyPanel(currency);
}

void CurrencyManager::HideCurrencyView(ECurrency currency) {
    if (!HasView())
        return;
    _currencyView->HideCurrencyPanel(currency);
}

void CurrencyManager::AllShowCurrencyView() {
    if (!HasView())
        return;
    _currencyView->ShowAllCurrencyPanel();
}

void CurrencyManager::AllHideCurrencyView() {
    if (!HasView())
        return;
    _currencyView->HideAllCurrencyPanel();
}

void CurrencyManager::UpdateCurrencyText(ECurrency currency, int value) {
    if (!HasView())
        return;
    _currencyView->UpdateCurrencyTMP(currency, value);
}

void CurrencyManager::Release() {
    if (!HasView())
        return;
    _currencyView->Release();
}

void CurrencyManager::ShowCurrencyEffect(ECurrency currency, int count,
                                         std::function<void()> callback) {
    // Silently dropping it would also drop the callback that the caller's
    // next step waits for.
    if (!HasView())
        throw std::logic_error("CurrencyManager: ShowCurrencyEffect needs Initialize first");
    _currencyView->Show(currency, count, std::move(callback));
}

// Null until the pool exists; the view then shows its effect without icons.
CurrencyItem* CurrencyManager::TakeCurrencyItem(ECurrency currency) {
    if (!_currencyPool)
        return nullptr;
    // A pooled icon may last have shown another currency, so the sprite is set each time one is
    // taken.
    CurrencyItem* item = _currencyPool->Spawn(ADDRESSABLE_KEY_CURRENCY, Engine::Vector2(0, 0));
    item->SetCurrencyImage(Quarn::Util::ResourceUtil::GetCurrencySprite(currency));
    return item;
}

// The currency is unused but belongs to the signature of the icon's despawn event, to which
// CurrencyItemSpawn attaches this method.
void CurrencyManager::PutBackCurrencyItem(ECurrency, CurrencyItem* item) {
    if (_currencyPool && item != nullptr)
        _currencyPool->Despawn(item, ADDRESSABLE_KEY_CURRENCY);
}

// Runs as the handler of the view's OnSpawnEvent. The icon starts at its parent's origin, and its
// despawn event sends it straight back to the pool, without the flight that a stage drop makes.
CurrencyItem* CurrencyManager::CurrencyItemSpawn(ECurrency currency) {
    CurrencyItem* item = TakeCurrencyItem(currency);
    if (item == nullptr)
        return nullptr;
    item->GetTransform()->SetLocalPosition(Engine::Vector3(0, 0, 0));
    item->OnDespawnEvent.Add(this, &CurrencyManager::PutBackCurrencyItem);
    return item;
}

void CurrencyManager::CurrencyItemDrop(ECurrency currency, Engine::Transform* spawnTF,
                                       Engine::Transform* dropTF, int amount, float height) {
    // The pool is checked along with the view, so the icon taken below cannot be null for want of
    // a pool, and nothing is credited when no icon can be shown.
    if (!HasView() || !_currencyPool)
        return;
    if (spawnTF == nullptr || dropTF == nullptr)
        throw std::invalid_argument("CurrencyManager: a drop needs its spawn and drop transforms");
    CurrencyItem* item = TakeCurrencyItem(currency);
    // Credited before the icon starts to fall: the amount counts even if the icon is destroyed on
    // the way. Only the counter's text waits for the arrival.
    InGameManager::Instance().UpdateCoin(currency, amount);
    item->OnDespawnEvent.Add(this, &CurrencyManager::CurrencyItemDespawn);
    item->Drop(currency, amount, spawnTF, dropTF, height);
}

// Attached by CurrencyItemDrop. The icon is passed on as a reference that can be checked, not as a
// pointer, because the coroutine waits before it touches the icon.
void CurrencyManager::CurrencyItemDespawn(ECurrency currency, CurrencyItem* item) {
    if (item == nullptr)
        return;
    Quarn::Util::CoroutineUtil::Util_StartCoroutine(
        FlyToCounter(currency, Engine::Ref<CurrencyItem>(item)));
}

Engine::Routine CurrencyManager::FlyToCounter(ECurrency currency, Engine::Ref<CurrencyItem> item) {
    co_yield Quarn::Util::CoroutineUtil::Wait_1s;
    // The icon may have been destroyed during the wait; then there is nothing to fly or to give
    // back.
    CurrencyItem* icon = item.Get();
    if (icon == nullptr)
        co_return;
    InGameManager& stage = InGameManager::Instance();
    Engine::RectTransform* target =
        currency == ECurrency::Coin ? stage.RTF_Coin() : stage.RTF_Diamond();
    // With no counter to fly to, the icon goes straight back to the pool, without sound or text
    // update. The run keeps its credit from the drop.
    if (target == nullptr) {
        PutBackCurrencyItem(currency, icon);
        co_return;
    }
    Quarn::SFX::SoundManager::Instance()->PlaySFX(Vexil::Mendro::ESFX::GetCoin);
    FlyInto(currency, icon, target);
}

// Neither tween is awaited: the size tween's end makes the counter show the
// run's total, the move's end gives the icon back to the pool.
void CurrencyManager::FlyInto(ECurrency currency, CurrencyItem* icon,
                              Engine::RectTransform* target) {
    // Both tweens below get this, but just one of them runs it: the size tween when the icon has a
    // rectangle, otherwise the move.
    std::function<void()> arrival = [currency] {
        if (currency == ECurrency::Diamond) {
            InGameManager::Instance().UpdateDiamondText();
        } else {
            InGameManager::Instance().UpdateCoinText();
        }
    };
    Engine::RectTransform* rect = icon->Rect();
    if (rect != nullptr) {
        // Same duration and curve as the move, so the icon reaches the counter's size and position
        // together after half a second.
        DoTween::DOSizeDeltaAsync(rect, rect->SizeDelta(), target->SizeDelta(), COUNTER_FLIGHT_TIME,
                                  ETweenCurveType::EaseOutQuint, arrival)
            .Forget();
    }
    Engine::Transform* tf = icon->GetTransform();
    DoTween::DOMoveAsyncTimeBase(
        tf, tf->Position(), target->Position(), COUNTER_FLIGHT_TIME, ETweenCurveType::EaseOutQuint,
        [this, currency, ref = Engine::Ref<CurrencyItem>(icon), arrival, sized = rect != nullptr] {
            // An icon without a rectangle arrives with its move.
            if (!sized)
                arrival();
            // Checked again because the icon may be destroyed in flight; only one that still
            // exists goes back to the pool.
            if (CurrencyItem* landed = ref.Get())
                PutBackCurrencyItem(currency, landed);
        })
        .Forget();
}

}  // namespace Quarn::Data
