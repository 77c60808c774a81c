#pragma once
// A thrower's projectiles: each is, at any moment, in the queue (inactive),
// in hand (active, resting at the spawn point) or out (flying, or lying as
// an area), and goes back into the queue once per trip.
#include <algorithm>
#include <deque>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Units {

template <class P>
class ProjectileQueue {
public:
    // A reload grows from nearly nothing: a collider of scale zero would
    // be degenerate.
    static constexpr Engine::Vector3 RELOAD_START{0.05f, 0.05f, 0.05f};

    // Fills the queue in the array's order, every projectile inactive.
    template <class ArmOne>
    void Arm(const std::vector<Engine::Ref<P>>& projectiles, ArmOne&& arm) {
        _queue.clear();
        _inHand.Reset();
        for (const auto& ref : projectiles) {
            if (P* projectile = ref.Get()) {
                arm(*projectile);
                _queue.push_back(ref);
                projectile->GetGameObject()->SetActive(false);
            }
        }
    }

    P* InHand() const { return _inHand.Get(); }
    size_t Queued() const { return _queue.size(); }

    // The one in hand, else the next of the queue (none when empty).
    P* Take() {
        P* taken = _inHand.Get();
        _inHand.Reset();
        if (taken == nullptr && !_queue.empty()) {
            taken = _queue.front().Get();
            _queue.pop_front();
        }
        return taken;
    }

    // Into hand, unless one is held already; false with an empty queue.
    bool Hold() {
        if (_inHand.Get() != nullptr)
            return true;
        if (_queue.empty())
            return false;
        _inHand = _queue.front();
        _queue.pop_front();
        return true;
    }

    // Back into the queue, once per trip: a projectile already there stays
    // where it is.
    bool Return(P* projectile) {
        if (projectile == nullptr)
            return false;
        bool queued = std::any_of(_queue.begin(), _queue.end(),
                                  [projectile](const auto& r) { return r.Get() == projectile; });
        if (queued || _inHand.Get() == projectile)
            return false;
        _queue.emplace_back(projectile);
        return true;
    }

    // A reload: the next projectile into hand at the spawn point, growing
    // from nothing to its normal size (projectiles are drawn at scale 1).
    void Reload(Engine::Transform* spawnTF, float time, Quarn::Tween::ETweenCurveType curve) {
        if (_inHand.Get() != nullptr || !Hold())
            return;
        P* held = _inHand.Get();
        Engine::Transform* tf = held->GetTransform();
        if (spawnTF != nullptr) {
            tf->SetParent(spawnTF, true);
            tf->SetPosition(spawnTF->Position());
        }
        held->GetGameObject()->SetActive(true);
        Quarn::Tween::DoTween::DOScaleAsync(tf, RELOAD_START, Engine::Vector3::One(), time, curve)
            .Forget();
    }

private:
    std::deque<Engine::Ref<P>> _queue;
    Engine::Ref<P> _inHand;
};

}  // namespace Quarn::Units
