#pragma once
#include <unordered_map>

#include "engine/scene/Object.h"

namespace Engine {

// Maps originals to their clones while an object is instantiated.
class CloneContext {
public:
    void Map(const Object* original, Object* clone) { _map[original] = clone; }
    // The clone of an object inside the cloned hierarchy; others unchanged.
    Object* Remap(const Object* original) const {
        auto it = _map.find(original);
        return it == _map.end() ? const_cast<Object*>(original) : it->second;
    }
    template <class T>
    T* RemapAs(T* original) const {
        if (original == nullptr)
            return nullptr;
        return dynamic_cast<T*>(Remap(original));
    }

private:
    std::unordered_map<const Object*, Object*> _map;
};

}  // namespace Engine
