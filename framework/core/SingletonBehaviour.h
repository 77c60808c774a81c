#pragma once
// A scene component with one shared instance, created on first use on a scene
// object of its own that survives scene loads.
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/core/SingletonTypeNames.h"

namespace VexilFramework::Util {

template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    // Null only while the instance is being created (from T's own Awake).
    static T* Instance() {
        if (T* registered = _instance.Get())
            return registered;
        return CreateInstance();
    }

    static bool HasInstance() { return _instance.Get() != nullptr; }

    static T* CreateInstance() {
        if (!_isFirst)
            return _instance.Get();
        RegisterReset();
        _isFirst = false;
        Engine::GameObject* object = Engine::GameObject::Create(DottedTypeName(typeid(T)));
        Engine::DontDestroyOnLoad(object);
        T* component = object->AddComponent<T>();
        _instance = Engine::Ref<T>(component);
        component->Init();
        return _instance.Get();
    }

    // Derived classes that handle their own destruction call this first.
    void OnDestroy() override {
        if (_instance.Get() != static_cast<Engine::Component*>(this))
            return;
        OnBeforeDestroy();
        _instance.Reset();
        _isFirst = true;
    }

    virtual void Init() {}
    virtual void OnBeforeDestroy() {}
    // A plain call that forces creation through Instance(); does nothing itself.
    virtual void CheckInit() {}

private:
    static void RegisterReset() {
        Engine::StaticReset::Register("SingletonBehaviour:" + DottedTypeName(typeid(T)), [] {
            _instance.Reset();
            _isFirst = true;
        });
    }

    static inline Engine::Ref<T> _instance;
    static inline bool _isFirst = true;
};

}  // namespace VexilFramework::Util
