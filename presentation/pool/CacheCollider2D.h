#pragma once
// Which T (a component, or an interface components implement) sits on a 2D
// collider's object, remembered per collider so that contact handlers do not
// search the object's components on every contact. Entries are keyed by the
// collider's instance id, never by address, and an entry whose collider or
// whose T has been destroyed is never handed out: the lookup searches again.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace Quarn::Util {

template <class T>
class CacheCollider2D {
public:
    // The T on the collider's object, or null (then nothing is stored and the
    // next call searches again). Any collider component will do.
    static T* GetCollider2D(const Engine::Component* collider);
    // Empties the cache of this T.
    static void Release() { Cache().entries.clear(); }
    static size_t Count() { return Cache().entries.size(); }

private:
    struct Entry {
        std::shared_ptr<Engine::ObjectLife> colliderLife;
        std::shared_ptr<Engine::ObjectLife> valueLife;
        T* value = nullptr;
        bool Alive() const {
            return colliderLife->alive && (valueLife == nullptr || valueLife->alive);
        }
    };
    struct State {
        std::unordered_map<uint64_t, Entry> entries;
        size_t sweepAt = 64;
        bool resetRegistered = false;
    };

    static State& Cache();
    static std::shared_ptr<Engine::ObjectLife> LifeOf(T* value);
    static void SweepDestroyed();
};

template <class T>
T* CacheCollider2D<T>::GetCollider2D(const Engine::Component* collider) {
    if (collider == nullptr || !collider->IsAlive())
        return nullptr;
    State& cache = Cache();
    auto found = cache.entries.find(collider->InstanceId());
    if (found != cache.entries.end()) {
        if (found->second.Alive())
            return found->second.value;
        cache.entries.erase(found);
    }
    T* value = collider->GetGameObject()->template GetComponent<T>();
    if (value == nullptr)
        return nullptr;
    if (cache.entries.size() >= cache.sweepAt)
        SweepDestroyed();
    cache.entries.emplace(collider->InstanceId(), Entry{collider->Life(), LifeOf(value), value});
    return value;
}

template <class T>
typename CacheCollider2D<T>::State& CacheCollider2D<T>::Cache() {
    static State state;
    if (!state.resetRegistered) {
        state.resetRegistered = true;
        Engine::StaticReset::Register(std::string("CacheCollider2D:") + typeid(T).name(), [] {
            state.entries.clear();
            state.sweepAt = 64;
            state.resetRegistered = false;
        });
    }
    return state;
}

template <class T>
std::shared_ptr<Engine::ObjectLife> CacheCollider2D<T>::LifeOf(T* value) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (auto* object = dynamic_cast<Engine::Object*>(value))
            return object->Life();
    }
    return nullptr;
}

// Destroyed colliders never come back under their id, so their entries are
// dropped whenever the cache has doubled since the last sweep.
template <class T>
void CacheCollider2D<T>::SweepDestroyed() {
    State& cache = Cache();
    for (auto it = cache.entries.begin(); it != cache.entries.end();)
        it = it->second.Alive() ? std::next(it) : cache.entries.erase(it);
    cache.sweepAt = cache.entries.size() * 2 < 64 ? 64 : cache.entries.size() * 2;
}

}  // namespace Quarn::Util
