#pragma once
// A plain object with one shared instance, created on first use and kept for
// the rest of the run.
#include <string>

#include "engine/core/StaticReset.h"
#include "framework/core/SingletonTypeNames.h"

namespace VexilFramework::Util {

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T* Instance() {
        if (instance != nullptr)
            return instance;
        return CreateInstance();
    }

    static bool HasInstance() { return instance != nullptr; }

    // Init runs with the instance already stored, so it may read Instance().
    static T* CreateInstance() {
        if (!isFirst)
            return instance;
        Engine::StaticReset::Register("Singleton:" + DottedTypeName(typeid(T)), [] {
            delete instance;
            instance = nullptr;
            isFirst = true;
        });
        isFirst = false;
        instance = new T();
        instance->Init();
        return instance;
    }

    virtual void Init() {}
    virtual void CheckInit() {}

private:
    static inline bool isFirst = true;
    static inline T* instance = nullptr;
};

}  // namespace VexilFramework::Util
