#pragma once
// Idle copies of scene objects that carry a component T, grouped under string
// keys, handed out and taken back instead of being made and destroyed. The
// first template given for a key is the one the key grows from; an empty key
// grows by five copies at a time. Copies are never destroyed by the pool.
//
// The pool knows which copies are idle, so a copy given back twice is queued
// once (the second time is a warning), and a copy given back under a key the
// pool never made is kept under that key rather than lost. A key that was
// never generated (or whose template is gone) hands out nothing: its callers
// cope with none, as a unit copes without its health bar, and the pool says
// so once per key.
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "presentation/pool/IObjectPool.h"

namespace Util::Pool {

template <class T>
class PoolBase : public IObjectPool<T> {
public:
    static constexpr int32_t GROW_COUNT = 5;

    explicit PoolBase(Engine::Transform* parent) : _parent(parent) {}

    Engine::Transform* Parent() const override { return _parent.Get(); }

    // Registers origin as the key's template unless it has one, then adds
    // `count` inactive copies. Throws std::invalid_argument without an origin.
    void Generate(T* origin, const std::string& type, int32_t count) override;

    // An idle copy of the key, active, at world (pos.x, pos.y, 0); null (with
    // one warning per key) for a key that has nothing to hand out.
    T* Spawn(const std::string& type, Engine::Vector2 pos) override;
    T* Spawn(const std::string& type, Engine::Vector2 pos, Engine::Quaternion rot) override;
    // ...then moved under parent, keeping its world position.
    T* Spawn(const std::string& type, Engine::Vector2 pos, Engine::Quaternion rot,
             Engine::Transform* parent) override;

    // Deactivates the copy and queues it under the key; it keeps its parent.
    void Despawn(T* pool, const std::string& type) override;

    // Idle copies of the key (0 for an unknown key).
    size_t IdleCount(const std::string& type) const;

private:
    struct Idle {
        Engine::Ref<T> copy;
        uint64_t id;
    };
    using Queue = std::deque<Idle>;

    T* _Spawn(const std::string& type);
    T* TakeIdle(Queue& queue);
    T* NothingFor(const std::string& type, const char* reason);

    std::unordered_map<std::string, Queue> _dict;
    std::unordered_map<std::string, Engine::Ref<T>> _originDict;
    std::unordered_set<uint64_t> _idle;
    std::unordered_set<std::string> _warnedKeys;
    Engine::Ref<Engine::Transform> _parent;
};

template <class T>
void PoolBase<T>::Generate(T* origin, const std::string& type, int32_t count) {
    if (origin == nullptr)
        throw std::invalid_argument("PoolBase: Generate of '" + type + "' needs an origin");
    T* found = origin->GetGameObject()->template GetComponent<T>();
    if (found == nullptr)
        return;
    // The first template of a key stays; one destroyed since is replaced.
    Engine::Ref<T>& registered = _originDict[type];
    if (registered.Get() == nullptr)
        registered = Engine::Ref<T>(origin);
    Queue& queue = _dict[type];
    for (int32_t i = 0; i < count; ++i) {
        T* copy = Engine::Instantiate(found, Parent());
        copy->GetGameObject()->SetActive(false);
        queue.push_back(Idle{Engine::Ref<T>(copy), copy->InstanceId()});
        _idle.insert(copy->InstanceId());
    }
}

template <class T>
T* PoolBase<T>::Spawn(const std::string& type, Engine::Vector2 pos) {
    T* copy = _Spawn(type);
    if (copy == nullptr)
        return nullptr;
    copy->GetTransform()->SetPosition(Engine::Vector3(pos.x, pos.y, 0.0f));
    return copy;
}

template <class T>
T* PoolBase<T>::Spawn(const std::string& type, Engine::Vector2 pos, Engine::Quaternion rot) {
    T* copy = Spawn(type, pos);
    if (copy != nullptr)
        copy->GetTransform()->SetRotation(rot);
    return copy;
}

template <class T>
T* PoolBase<T>::Spawn(const std::string& type, Engine::Vector2 pos, Engine::Quaternion rot,
                      Engine::Transform* parent) {
    T* copy = Spawn(type, pos, rot);
    if (copy != nullptr)
        copy->GetTransform()->SetParent(parent, true);
    return copy;
}

template <class T>
void PoolBase<T>::Despawn(T* pool, const std::string& type) {
    if (pool == nullptr) {
        Engine::Log::Warning("PoolBase: nothing to despawn under '" + type + "'");
        return;
    }
    if (_idle.count(pool->InstanceId()) != 0) {
        Engine::Log::Warning("PoolBase: '" + pool->GetGameObject()->Name() +
                             "' is already back in the pool; despawned again under '" + type + "'");
        return;
    }
    if (_dict.find(type) == _dict.end()) {
        Engine::Log::Warning("PoolBase: '" + type +
                             "' was never generated; the copy is kept under it");
    }
    pool->GetGameObject()->SetActive(false);
    _dict[type].push_back(Idle{Engine::Ref<T>(pool), pool->InstanceId()});
    _idle.insert(pool->InstanceId());
}

template <class T>
size_t PoolBase<T>::IdleCount(const std::string& type) const {
    auto found = _dict.find(type);
    return found == _dict.end() ? 0 : found->second.size();
}

template <class T>
T* PoolBase<T>::_Spawn(const std::string& type) {
    auto found = _dict.find(type);
    if (found == _dict.end())
        return NothingFor(type, "was never generated");
    Queue& queue = found->second;
    if (T* copy = TakeIdle(queue))
        return copy;
    auto origin = _originDict.find(type);
    if (origin == _originDict.end() || origin->second.Get() == nullptr)
        return NothingFor(type, "has no template to grow from");
    Generate(origin->second.Get(), type, GROW_COUNT);
    return TakeIdle(queue);
}

template <class T>
T* PoolBase<T>::NothingFor(const std::string& type, const char* reason) {
    if (_warnedKeys.insert(type).second)
        Engine::Log::Warning("PoolBase: '" + type + "' " + reason + "; nothing is handed out");
    return nullptr;
}

// The copy idle longest; copies destroyed by someone else are dropped.
template <class T>
T* PoolBase<T>::TakeIdle(Queue& queue) {
    while (!queue.empty()) {
        Idle head = std::move(queue.front());
        queue.pop_front();
        _idle.erase(head.id);
        T* copy = head.copy.Get();
        if (copy == nullptr)
            continue;
        copy->GetGameObject()->SetActive(true);
        return copy;
    }
    return nullptr;
}

}  // namespace Util::Pool
