#pragma once
// Live and free copies of a template that sits, inactive, in the scene
// hierarchy. Freeing swaps the freed copy with the last live one, so it
// costs constant time and changes the order of the live list.
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "framework/core/VexilUtil.h"
#include "framework/ui/ObjectCache.h"

template <class T>
class InHierarchyPrefabFactory {
public:
    T* Prefab() const { return _prefab.Get(); }
    int LiveCount() const { return static_cast<int>(live.size()); }

    InHierarchyPrefabFactory& TryInit(T* prefab) {
        _prefab = Engine::Ref<T>(prefab);
        if (prefab != nullptr)
            prefab->GetGameObject()->SetActive(false);
        return *this;
    }

    InHierarchyPrefabFactory& TryInit(T* prefab, Engine::Transform* parent, bool useTemplate) {
        TryInit(prefab);
        if (useTemplate && prefab != nullptr)
            free.Add(prefab);
        if (parent != nullptr) {
            for (size_t i = 0, n = parent->ChildCount(); i < n; ++i) {
                T* child = parent->GetChild(i)->GetGameObject()->template GetComponent<T>();
                if (child != nullptr && child != prefab)
                    free.Add(child);
            }
        }
        return *this;
    }

    // A new copy, registered nowhere; null without a template.
    T* Create() {
        T* prefab = _prefab.Get();
        if (prefab == nullptr)
            return nullptr;
        Engine::Transform* source = prefab->GetTransform();
        T* copy = VexilFramework::Util::VexilUtil::Instantiate<T>(prefab->GetGameObject(),
                                                                  source->Parent());
        Engine::Transform* target = copy->GetTransform();
        target->SetLocalScale(source->LocalScale());
        target->SetPosition(source->Position());
        target->SetRotation(source->Rotation());
        return copy;
    }

    T* Pop(bool autoActive) {
        T* obj = free.Pop();
        if (obj == nullptr)
            obj = Create();
        return Enlist(obj, autoActive);
    }

    T* KeepPop(bool autoActive) { return Enlist(free.Pop(), autoActive); }

    T* Alloc() {
        T* copy = Create();
        if (copy == nullptr)
            return nullptr;
        copy->GetGameObject()->SetActive(false);
        free.Add(copy);
        return copy;
    }

    void SetReserved(int count) {
        for (int i = 0; i < count; ++i)
            Alloc();
    }

    InHierarchyPrefabFactory& FreeAlloc(int count) {
        while (free.Count() <= count) {
            if (Alloc() == nullptr)
                break;  // without a template nothing can be made
        }
        return *this;
    }

    void CreateCount(int count) {
        for (int i = 0; i < count; ++i)
            Pop(true);
    }

    // Null for a negative index or when no copy can be made.
    T* GetAt(int index) {
        if (index < 0)
            return nullptr;
        while (LiveCount() < index + 1) {
            if (Pop(true) == nullptr)
                return nullptr;
        }
        return live[static_cast<size_t>(index)];
    }

    void OnFree(T* obj) {
        auto found = dicLive.find(obj);
        if (found == dicLive.end())
            return;
        size_t p = static_cast<size_t>(found->second);
        dicLive.erase(found);
        size_t last = live.size() - 1;
        if (last != p) {
            live[p] = live[last];
            dicLive[live[p]] = static_cast<int>(p);
            live[last] = obj;
        }
        live.pop_back();
        free.Add(obj);
        obj->GetGameObject()->SetActive(false);
    }

    void OnFree(int begin) {
        for (int i = LiveCount() - 1; i >= begin && i >= 0; --i)
            OnFree(live[static_cast<size_t>(i)]);
    }

    void DoCleanup() { OnFree(0); }

    // Over a copy, so the action may free or pop.
    void ForEach(const std::function<void(T*)>& action) const {
        std::vector<T*> snapshot = live;
        for (T* obj : snapshot)
            action(obj);
    }
    void ForEachFree(const std::function<void(T*)>& action) const { free.ForEachValues(action); }

    std::vector<T*> live;
    ObjectCache<T> free;
    std::unordered_map<T*, int> dicLive;

private:
    T* Enlist(T* obj, bool autoActive) {
        if (obj == nullptr)
            return nullptr;
        dicLive[obj] = static_cast<int>(live.size());
        live.push_back(obj);
        obj->GetGameObject()->SetActive(autoActive);
        return obj;
    }

    Engine::Ref<T> _prefab;
};
