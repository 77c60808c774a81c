/*
 * Drives one reusable currency icon through its fall and its return. Drop stores what the icon is
 * worth and starts the arc, whose end calls Despawn, and Despawn hands the icon to whoever
 * subscribed. The subscription has to be made anew for each use, because Despawn clears it.
 */
#include "game/ui/CurrencyItem.h"

#include "engine/platform/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Util {

ZEMBRANT_REGISTER_COMPONENT(CurrencyItem, "CurrencyItem", CurrencyItem::RegisterFields(r));

void CurrencyItem::RegisterFields(Engine::ComponentRegistration<CurrencyItem>& r) {
    r.Field("_rect", &CurrencyItem::_rect);
    r.Field("_currencyImage", &CurrencyItem::_currencyImage);
}

Engine::RectTransform* CurrencyItem::Rect() const {
    return _rect.Get();
}

void CurrencyItem::Drop(Vexil::Mendro::ECurrency currency, int amount, Engine::Transform* spawnTF,
                        Engine::Transform* dropTF, float height) {
    _currency = currency;
    _coinAmount = amount;
    // An earlier use may have left another size on the icon, so each drop starts from the default.
    SetDeltaSize(DEFAULT_DELTA_SIZE);
    Engine::Vector2 r = Engine::Random::InsideUnitCircle();
    Engine::Vector3 drop = dropTF->Position();
    // Scatters the landing point so that icons do not pile up: an offset of (0.6, -0.8) lands 0.66
    // right of and 0.88 below dropTF. Depth is set to 0 whatever dropTF has.
    Engine::Vector3 target(drop.x + r.x * RANDOM_AREA, drop.y + r.y * RANDOM_AREA, 0.0f);
    // The icon may be destroyed in mid-fall; the callback then gets null and skips Despawn.
    Engine::Ref<CurrencyItem> self(this);
    Quarn::Tween::DoTween::DOParabolicMoveTimeBaseAsync(GetTransform(), spawnTF->Position(), target,
                                                        COIN_DURATION, height,
                                                        Quarn::Tween::ETweenCurveType::Linear,
                                                        [self] {
                                                            if (CurrencyItem* item = self.Get())
                                                                item->Despawn();
                                                        })
        .Forget();
}

void CurrencyItem::SetCurrencyImage(std::shared_ptr<Engine::Sprite> sprite) {
    Engine::Image* image = _currencyImage.Get();
    if (image == nullptr)
        return;
    image->sprite = std::move(sprite);
    // Resets any scale left on the image, so a new sprite shows at its normal size.
    image->GetTransform()->SetLocalScale(Engine::Vector3::One());
}

void CurrencyItem::SetDeltaSize(Engine::Vector2 size) {
    if (Engine::RectTransform* rect = _rect.Get())
        rect->SetSizeDelta(size);
}

void CurrencyItem::Despawn() {
    // Cleared before raising, so a handler that takes the icon again (and
    // subscribes anew) keeps its subscription.
    CurrencyItemDespawnEvent handlers = OnDespawnEvent;
    OnDespawnEvent.Clear();
    handlers.Invoke(_currency, this);
}

}  // namespace Quarn::Util
