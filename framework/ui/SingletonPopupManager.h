/*
 * Instance() is the entry point: it returns the cached manager or, when the reference is empty,
 * searches the scene roots and creates an object only if none has one. The cache is filled last,
 * after the object has been marked to outlive scene loads.
 */
#pragma once
// What the two concrete popup managers share: sorting from 100 and one
// instance that survives scene loads, found in the scene or created.
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/ui/VexilPopupManager.h"

namespace VexilFramework::UI {

template <class T>
class SingletonPopupManager : public VexilPopupManager {
public:
    int SORT_ORDER() const override { return 100; }

    static T* Instance() {
        if (_instance.Get() == nullptr) {
            Engine::StaticReset::Register("PopupManager:" + std::string(typeid(T).name()),
                                          [] { _instance.Reset(); });
            T* found = FindInScenes();
            if (found == nullptr)
                found = Engine::GameObject::Create("PopupManager")->AddComponent<T>();
            Engine::DontDestroyOnLoad(found->GetGameObject());
            _instance = Engine::Ref<T>(found);
        }
        return _instance.Get();
    }

private:
    static T* FindInScenes() {
        for (Engine::GameObject* root : Engine::World::Roots()) {
            // A manager on a root about to be destroyed would soon leave the cache empty again.
            if (root->IsPendingDestroy())
                continue;
            if (T* found = root->GetComponentInChildren<T>(true))
                return found;
        }
        return nullptr;
    }

    // One reference per T. It reads null once the manager is destroyed, which makes the next
    // Instance() call search again.
    static inline Engine::Ref<T> _instance;
};

}  // namespace VexilFramework::UI
