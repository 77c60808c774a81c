#pragma once
// Pooled particle effects, one pool per effect type. A pool is built on
// request from the effect table (template key and number of copies); a copy
// shown with isPlay goes back to its pool by itself once its particles have
// died out, a copy shown without it is given back with StopVFX.
#include <map>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "framework/data/TableEnums.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Quarn::FX {

// How units, camps and heroes ask for an effect: bound to VFXManager::ShowVFX.
using VFXEventHandler = Engine::Event<Engine::ParticleSystem*(
    Vexil::Mendro::EVFX vfxType, Engine::Vector3 spawnTransform, bool isPlay)>;

class VFXManager {
public:
    class VFXController;

    static VFXManager& Instance();

    VFXManager();
    ~VFXManager();
    VFXManager(const VFXManager&) = delete;
    VFXManager& operator=(const VFXManager&) = delete;

    // Builds the type's pool now (the template load blocks), unless it exists.
    void InstantiateVFX(Vexil::Mendro::EVFX eVFX);
    // A running copy at (x, y, 0), or null: the first request of a type only
    // builds its pool.
    Engine::ParticleSystem* ShowVFX(Vexil::Mendro::EVFX eVFX, Engine::Vector3 spawnPosition,
                                    bool isPlay);
    // Gives a copy back to its pool and stops it.
    void StopVFX(Vexil::Mendro::EVFX eVFX, Engine::ParticleSystem* particle);

    Engine::Transform* PoolParent() const { return _poolParent.Get(); }

private:
    void Init();
    // The new controller; `warned` tells whether building it wrote a warning.
    VFXController& Build(Vexil::Mendro::EVFX eVFX, bool& warned);

    Engine::Ref<Engine::Transform> _poolParent;
    std::map<Vexil::Mendro::EVFX, std::unique_ptr<VFXController>> _controllers;
};

}  // namespace Quarn::FX
