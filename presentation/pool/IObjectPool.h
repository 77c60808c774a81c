/*
 * Interface for stocking a string key with copies of a template, taking a copy out at a position,
 * and handing it back.
 */
#pragma once
// Pools of scene components under string keys.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace Util::Pool {

template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    // Where new copies are made.
    virtual Engine::Transform* Parent() const = 0;
    virtual void Generate(T* origin, const std::string& type, int32_t count) = 0;
    virtual T* Spawn(const std::string& type, Engine::Vector2 pos) = 0;
    virtual T* Spawn(const std::string& type, Engine::Vector2 pos, Engine::Quaternion rot) = 0;
    virtual T* Spawn(const std::string& type, Engine::Vector2 pos, Engine::Quaternion rot,
                     Engine::Transform* parent) = 0;
    // The caller names the key again here; the signature does not tie a copy to the key it was
    // spawned from.
    virtual void Despawn(T* pool, const std::string& type) = 0;
};

}  // namespace Util::Pool
