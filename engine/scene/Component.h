#pragma once
// Components hold the game's behaviour. The hooks run in this order over an
// object's life: Awake, OnEnable, Start (before the first Update), then per
// frame Update and LateUpdate; OnDisable when disabled or deactivated; and
// OnDestroy at the end of the frame in which it was destroyed.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class RectTransform;
class Collider2D;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;
    RectTransform* GetRectTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const {
        return _enabled && _onEnableCalled && !_pendingDestroy && _gameObject != nullptr &&
               _gameObject->ActiveInHierarchy();
    }
    bool IsPendingDestroy() const { return _pendingDestroy; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Cancelled when this component is destroyed; work it starts takes it.
    CancellationToken DestroyCancellationToken();

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // The registered type name (for templates and messages), or "Component".
    virtual const char* TypeName() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
    // The transform's parent changed (layout and canvases listen).
    virtual void OnTransformParentChanged() {}

    size_t WorldIndex() const { return _worldIndex; }

    // Whether T, or a class between it and Component, declares Start,
    // Update or LateUpdate. One hidden from here or overloaded counts as
    // declared.
    template <class T>
    static constexpr bool DeclaresFrameHooks() {
        return !KeepsBaseHook<T>(0) || !KeepsBaseHook<T>(1) || !KeepsBaseHook<T>(2);
    }
    // Likewise for OnTriggerEnter2D and OnTriggerExit2D.
    template <class T>
    static constexpr bool DeclaresTriggerHooks() {
        using Base = void (Component::*)(Collider2D*);
        bool enter = true;
        bool exit = true;
        if constexpr (requires { &T::OnTriggerEnter2D; })
            enter = !std::is_same_v<decltype(&T::OnTriggerEnter2D), Base>;
        if constexpr (requires { &T::OnTriggerExit2D; })
            exit = !std::is_same_v<decltype(&T::OnTriggerExit2D), Base>;
        return enter || exit;
    }
    // Called where a component is built, with its exact type: the frame
    // loop passes over one that declares no frame hooks, and contacts over
    // one that declares no trigger hooks.
    template <class T>
    void BuiltAs() {
        _frameHooks = DeclaresFrameHooks<T>();
        _triggerHooks = DeclaresTriggerHooks<T>();
    }
    bool TakesFrameHooks() const { return _frameHooks; }
    bool TakesTriggerHooks() const { return _triggerHooks; }
    bool HasStarted() const { return _started; }

private:
    friend class GameObject;
    friend class World;

    template <class T>
    static constexpr bool KeepsBaseHook(int hook) {
        using Base = void (Component::*)();
        if (hook == 0) {
            if constexpr (requires { &T::Start; })
                return std::is_same_v<decltype(&T::Start), Base>;
        } else if (hook == 1) {
            if constexpr (requires { &T::Update; })
                return std::is_same_v<decltype(&T::Update), Base>;
        } else {
            if constexpr (requires { &T::LateUpdate; })
                return std::is_same_v<decltype(&T::LateUpdate), Base>;
        }
        return false;
    }

    GameObject* _gameObject = nullptr;
    bool _frameHooks = true;  // until built as a type known to have none
    bool _triggerHooks = true;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _pendingDestroy = false;
    std::unique_ptr<CancellationTokenSource> _destroySource;
    size_t _worldIndex = static_cast<size_t>(-1);
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

}  // namespace Engine
