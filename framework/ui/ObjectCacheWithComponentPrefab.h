/*
 * Hands out component copies of one template and takes them back for reuse. Pop prefers the stack
 * that Free fills and falls back to CreateCopy, so the number of copies grows only as far as
 * callers hold them at once. TryInit has to supply a template before a Pop on an empty stack can
 * return an object.
 */
#pragma once
// A stack of free copies of a scene-object template that makes a new copy
// when it runs dry.
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "framework/core/VexilUtil.h"

template <class T>
class ObjectCacheWithComponentPrefab {
public:
    ObjectCacheWithComponentPrefab() { freeObjects.reserve(16); }
    explicit ObjectCacheWithComponentPrefab(T* prefab) : ObjectCacheWithComponentPrefab() {
        TryInit(prefab);
    }

    // May be called again to switch templates. Copies already on the stack stay there and are
    // still handed out before any copy of the new template. The template itself is hidden, so only
    // its copies show.
    void TryInit(T* prefab) {
        _prefab = Engine::Ref<T>(prefab);
        if (prefab != nullptr)
            prefab->GetGameObject()->SetActive(false);
    }

    // The object keeps its active state and is not checked for duplicates. Freeing one object
    // twice would let two Pop calls return it.
    void Free(T* obj) { freeObjects.push_back(obj); }

    // Null only when the stack is empty and there is no template to copy.
    T* Pop(bool autoActive) {
        T* obj = nullptr;
        if (!freeObjects.empty()) {
            obj = freeObjects.back();
            freeObjects.pop_back();
        } else {
            obj = CreateCopy();
        }
        // With autoActive false the object comes back in whatever state it has, so the caller
        // decides when to show it.
        if (obj != nullptr && autoActive)
            obj->GetGameObject()->SetActive(true);
        return obj;
    }

    void ForEachValues(const std::function<void(T*)>& f) const {
        std::vector<T*> snapshot = freeObjects;
        for (T* obj : snapshot)
            f(obj);
    }

    T* Prefab() const { return _prefab.Get(); }

    std::vector<T*> freeObjects;

private:
    // A copy goes under the template's own parent and then takes over its local scale, rotation
    // and position, so it starts exactly where the template sits.
    T* CreateCopy() {
        T* prefab = _prefab.Get();
        if (prefab == nullptr)
            return nullptr;
        Engine::Transform* source = prefab->GetTransform();
        T* copy = VexilFramework::Util::VexilUtil::Instantiate<T>(prefab->GetGameObject(),
                                                                  source->Parent());
        Engine::Transform* target = copy->GetTransform();
        target->SetLocalScale(source->LocalScale());
        target->SetLocalRotation(source->LocalRotation());
        target->SetLocalPosition(source->LocalPosition());
        return copy;
    }

    Engine::Ref<T> _prefab;
};
