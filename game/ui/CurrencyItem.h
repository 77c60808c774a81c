#pragma once
// A pooled currency icon. In a stage it falls from a dying enemy to the
// ground; the currency fly view bursts and flies it into a counter. Whoever
// took it from the pool subscribes OnDespawnEvent and puts it back there when
// Despawn raises it.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "framework/data/TableEnums.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
template <class T>
class ComponentRegistration;
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace Engine

namespace Quarn::Util {

class CurrencyItem;
using CurrencyItemDespawnEvent = Engine::Event<void(Vexil::Mendro::ECurrency, CurrencyItem*)>;

class CurrencyItem : public BehaviourBase {
public:
    static constexpr Engine::Vector2 DEFAULT_DELTA_SIZE{30.0f, 30.0f};
    static constexpr float COIN_DURATION = 0.4f;
    static constexpr float RANDOM_AREA = 1.1f;

    const char* TypeName() const override { return "CurrencyItem"; }

    Vexil::Mendro::ECurrency Currency() const { return _currency; }
    int CoinAmount() const { return _coinAmount; }
    Engine::RectTransform* Rect() const;

    // Raised once by Despawn with the icon's currency and the icon.
    CurrencyItemDespawnEvent OnDespawnEvent;

    // Falls in 0.4 s on an arc of `height` from spawnTF to a random point
    // within 1.1 of dropTF, then despawns.
    void Drop(Vexil::Mendro::ECurrency currency, int amount, Engine::Transform* spawnTF,
              Engine::Transform* dropTF, float height);
    void SetCurrencyImage(std::shared_ptr<Engine::Sprite> sprite);
    void SetDeltaSize(Engine::Vector2 size);
    // Raises OnDespawnEvent once, then clears it: a second call without a new
    // subscription does nothing. It deactivates nothing itself.
    void Despawn();
    void Release() { OnDespawnEvent.Clear(); }

    static void RegisterFields(Engine::ComponentRegistration<CurrencyItem>& r);

private:
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Ref<Engine::Image> _currencyImage;
    Vexil::Mendro::ECurrency _currency = Vexil::Mendro::ECurrency::Coin;
    int _coinAmount = 0;
};

}  // namespace Quarn::Util
