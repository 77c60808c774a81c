#pragma once
// Scene objects: a name, a layer, an active flag, a transform and components.
// The world owns every object; code holds them through Ref or plain pointers
// that it does not keep past a frame.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/CloneContext.h"
#include "engine/scene/Object.h"

namespace Engine {

class Component;
class Transform;
class RectTransform;

class GameObject : public Object {
public:
    // Creates an object at the root of the active scene.
    static GameObject* Create(const std::string& name = "GameObject", bool rectTransform = false);
    ~GameObject() override;

    Transform* GetTransform() const { return _transform; }
    RectTransform* GetRectTransform() const;

    bool ActiveSelf() const { return _activeSelf; }
    // Kept up to date whenever this object or an ancestor is switched or
    // moved to another parent; the frame loop asks it for every component.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool IsPendingDestroy() const { return _pendingDestroy; }
    bool KeptAcrossScenes() const { return _keepAcrossScenes; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto made = std::make_unique<T>(std::forward<A>(args)...);
        made->template BuiltAs<T>();
        return static_cast<T*>(Attach(std::move(made)));
    }
    // Adds an already built component (used by templates and the registry).
    Component* Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsPending(c.get()))
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsPending(c.get()))
                out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject* go) {
            if (!found)
                found = go->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&](const GameObject* go) {
            for (T* t : go->GetComponents<T>())
                out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go != nullptr; go = go->Parent()) {
            if (T* t = go->GetComponent<T>())
                return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    GameObject* Parent() const;
    size_t ChildObjectCount() const;
    GameObject* ChildObject(size_t index) const;

    // Depth-first, this object first; the visitor returns false to stop.
    template <class F>
    void VisitHierarchy(bool includeInactive, F&& visitor) const {
        VisitImpl(includeInactive, visitor);
    }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    GameObject() = default;
    static bool IsPending(const Component* component);
    friend void DontDestroyOnLoad(GameObject* object);
    template <class F>
    bool VisitImpl(bool includeInactive, F& visitor) const;
    // Recomputes the cached activity of this object and its descendants.
    void RefreshActiveInHierarchy();

    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _pendingDestroy = false;
    bool _keepAcrossScenes = false;
    int _layer = 0;
    std::string _tag = "Untagged";
};

// Deferred to the end of the frame; destroying an object destroys its children.
void Destroy(Object* object);
void Destroy(GameObject* object);
void Destroy(Component* component);
// At once, for tear-down code and tests; never inside a hook of the object.
void DestroyImmediate(GameObject* object);
void DontDestroyOnLoad(GameObject* object);

// Clones the object and its hierarchy; references between the clone's parts
// point into the clone. Registered components only (their fields are copied).
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
// Clones with access to the original-to-clone map.
GameObject* InstantiateMapped(const GameObject* original, Transform* parent,
                              bool worldPositionStays, CloneContext& context);
// Clones the component's object and gives the clone's copy of the component.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
    if (original == nullptr)
        return nullptr;
    CloneContext context;
    InstantiateMapped(original->GetGameObject(), parent, worldPositionStays, context);
    return dynamic_cast<T*>(context.Remap(original));
}

template <class F>
bool GameObject::VisitImpl(bool includeInactive, F& visitor) const {
    if (!includeInactive && !ActiveInHierarchy())
        return true;
    if (!visitor(this))
        return false;
    for (size_t i = 0, n = ChildObjectCount(); i < n; ++i) {
        if (!ChildObject(i)->VisitImpl(includeInactive, visitor))
            return false;
    }
    return true;
}

}  // namespace Engine
