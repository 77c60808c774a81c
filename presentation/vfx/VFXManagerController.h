#pragma once
// One effect type's pool inside the effect manager: the loaded template, its
// copies, and the watchers that return played copies once they die out.
//
// Every copy handed out carries a use number. A copy goes back to the pool
// only from the use that took it, once: a watcher whose copy was given back
// by hand (and perhaps handed out again since) ends without touching it.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/assets/AssetHandle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/Routine.h"
#include "presentation/pool/PoolBase.h"
#include "presentation/vfx/VFXManager.h"

namespace Quarn::FX {

class VFXManager::VFXController {
public:
    VFXController(Vexil::Mendro::EVFX vFXType, Engine::Transform* poolParent);
    ~VFXController();
    VFXController(const VFXController&) = delete;
    VFXController& operator=(const VFXController&) = delete;

    // Loads the template and fills the pool. Throws when the template cannot
    // be loaded; a type without a table row keeps no template and no copies.
    void GenerateVFX(Vexil::Mendro::EVFX vfxType);
    // A copy from the pool, or null when the type has no template.
    Engine::ParticleSystem* ShowVFX(Engine::Vector3 spawnPosition, bool isPlay);
    // Gives a copy back to the pool, under the pool parent. A copy that is not
    // out (already given back) is left alone with a warning.
    void Despawn(Engine::ParticleSystem* particleSystem);

    bool HasTemplate() const { return _origin.Get() != nullptr; }
    const std::string& PoolName() const { return _poolName; }
    // Copies handed out and not yet given back.
    size_t CopiesOut() const { return _inUse.size(); }

private:
    struct Use {
        uint64_t number = 0;
        Engine::RoutineHandle watcher;
    };

    Engine::Routine Watch(Engine::Ref<Engine::ParticleSystem> copy, uint64_t copyId,
                          uint64_t useNumber);
    bool IsUse(uint64_t copyId, uint64_t useNumber) const;
    void Return(Engine::ParticleSystem* copy);

    Engine::Ref<Engine::Transform> _poolParent;
    // Kept with the pool it names; nothing reads it yet.
    [[maybe_unused]] Vexil::Mendro::EVFX _vfxType;
    std::string _poolName;
    Engine::Ref<Engine::ParticleSystem> _origin;
    // Kept for the life of the controller and never released.
    Engine::AssetHandle _handler;
    ::Util::Pool::PoolBase<Engine::ParticleSystem> _pool;
    std::unordered_map<uint64_t, Use> _inUse;  // by the copy's instance id
    uint64_t _nextUse = 1;
};

}  // namespace Quarn::FX
