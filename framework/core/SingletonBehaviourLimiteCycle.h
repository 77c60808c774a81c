/*
 * Creates a component of type T on its own scene object at the first Instance() call and hands out
 * that one afterwards. The stored reference and the isFirst flag work as a pair: the flag blocks a
 * second creation, and destruction or a static reset clears both so that the next access builds a
 * new instance.
 */
#pragma once
// A scene component with one shared instance that lives only as long as the
// scene that was active when it was created.
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/core/SingletonTypeNames.h"

namespace VexilFramework::Util {

template <class T>
class SingletonBehaviourLimiteCycle : public Engine::Component {
public:
    static T* Instance() {
        if (T* registered = _instance.Get())
            return registered;
        return CreateInstance();
    }

    static bool HasInstance() { return _instance.Get() != nullptr; }

    static T* CreateInstance() {
        // An Instance() call made while AddComponent is still running ends here and gets null,
        // instead of creating a second object.
        if (!isFirst)
            return _instance.Get();
        RegisterReset();
        isFirst = false;
        // The object is not passed to DontDestroyOnLoad, so it goes away with its scene.
        Engine::GameObject* object = Engine::GameObject::Create(DottedTypeName(typeid(T)));
        T* component = object->AddComponent<T>();
        _instance = Engine::Ref<T>(component);
        // Init comes after the reference is stored, so it may call Instance().
        component->Init();
        return _instance.Get();
    }

    void OnApplicationQuit() override {}

    void OnDestroy() override {
        // Destroying a further component of the same type must not clear the registered one.
        if (_instance.Get() == nullptr || _instance.Get() != static_cast<Engine::Component*>(this))
            return;
        OnBeforeDestroy();
        _instance.Reset();
        isFirst = true;
    }

    virtual void Init() {}
    virtual void OnBeforeDestroy() {}
    virtual void CheckInit() {}

private:
    static void RegisterReset() {
        Engine::StaticReset::Register("SingletonBehaviourLimiteCycle:" + DottedTypeName(typeid(T)),
                                      [] {
                                          _instance.Reset();
                                          // If the flag stayed false after the reference was
                                          // cleared, CreateInstance would go on returning null.
                                          isFirst = true;
                                      });
    }

    static inline Engine::Ref<T> _instance;
    static inline bool isFirst = true;
};

}  // namespace VexilFramework::Util
