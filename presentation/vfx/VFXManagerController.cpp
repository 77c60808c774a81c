/*
 * Hands out pooled particle copies of one effect type and takes them back, either through Despawn
 * or through a routine per played copy that polls until its particles die. Both paths consult one
 * table of copies in use, keyed by instance id: whichever erases the entry first does the return,
 * and the other then leaves the copy alone. GenerateVFX has to succeed before ShowVFX can hand out
 * anything, because the template it loads is what ShowVFX checks for.
 */
#include "presentation/vfx/VFXManagerController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/data/EnumNames.h"
#include "framework/data/VFXDataExtension.h"
#include "presentation/assets/AddressableUtil.h"
#include "presentation/util/CoroutineUtil.h"

namespace Quarn::FX {

using Vexil::Mendro::EVFX;
using Vexil::Mendro::VFXDataExtension;

VFXManager::VFXController::VFXController(EVFX vFXType, Engine::Transform* poolParent)
    : _poolParent(poolParent),
      _vfxType(vFXType),
      _poolName(Vexil::Util::DataControl::EnumText(vFXType)),
      _pool(poolParent) {}

VFXManager::VFXController::~VFXController() {
    // The watchers run on the shared routine host and would outlive us.
    for (auto& [id, use] : _inUse) {
        // Copies handed out without playing have no watcher, so their handle is empty.
        if (use.watcher)
            Engine::RoutineRunner::Stop(use.watcher);
    }
}

void VFXManager::VFXController::GenerateVFX(EVFX vfxType) {
    std::string key = VFXDataExtension::GetKey(vfxType);
    if (key == "None")
        return;
    int count = VFXDataExtension::GetDefaultGenerateCount(vfxType);
    auto loaded =
        Quarn::Util::AddressableUtil<Engine::ParticleSystem>::SyncLoadAddressableWithGameObject(
            key);
    _origin = loaded.first;
    _handler = loaded.second;
    _pool.Generate(_origin.Get(), _poolName, count);
}

Engine::ParticleSystem* VFXManager::VFXController::ShowVFX(Engine::Vector3 spawnPosition,
                                                           bool isPlay) {
    if (!HasTemplate())
        return nullptr;
    // Only x and y reach the pool; the z of the requested position is dropped.
    Engine::ParticleSystem* copy =
        _pool.Spawn(_poolName, Engine::Vector2(spawnPosition.x, spawnPosition.y));
    if (copy == nullptr)
        return nullptr;
    uint64_t copyId = copy->InstanceId();
    uint64_t useNumber = _nextUse++;
    // Recorded before the watcher starts, because Watch looks the entry up in its very first check
    // and would end at once without it.
    _inUse[copyId] = Use{useNumber, {}};
    // An unplayed copy gets no watcher, so it comes back only when the caller hands it to Despawn.
    if (!isPlay)
        return copy;
    copy->Play();
    Engine::RoutineHandle watcher =
        Quarn::Util::CoroutineUtil::Util_StartCoroutine(Watch(copy, copyId, useNumber));
    // The first check runs inside the start; the copy may already be back.
    if (IsUse(copyId, useNumber))
        _inUse[copyId].watcher = watcher;
    return copy;
}

void VFXManager::VFXController::Despawn(Engine::ParticleSystem* particleSystem) {
    if (particleSystem == nullptr)
        return;
    auto it = _inUse.find(particleSystem->InstanceId());
    if (it == _inUse.end()) {
        Engine::Log::Warning(_poolName + " VFX copy is already back in its pool");
        return;
    }
    // The handle lives inside the entry, so the watcher is stopped before the entry is erased.
    if (it->second.watcher)
        Engine::RoutineRunner::Stop(it->second.watcher);
    _inUse.erase(it);
    Return(particleSystem);
}

Engine::Routine VFXManager::VFXController::Watch(Engine::Ref<Engine::ParticleSystem> copy,
                                                 uint64_t copyId, uint64_t useNumber) {
    while (IsUse(copyId, useNumber)) {
        // Read again on each pass, since the copy can be destroyed between two yields.
        Engine::ParticleSystem* particle = copy.Get();
        if (particle == nullptr) {
            // Destroyed with whatever it was attached to: nothing to give back.
            _inUse.erase(copyId);
            co_return;
        }
        if (!particle->IsAlive(true)) {
            _inUse.erase(copyId);
            Return(particle);
            co_return;
        }
        co_yield nullptr;
    }
}

// Instance ids repeat when copies are reused, so the number tells the uses apart: if copy 70 was
// given back from use 4 and is now out as use 5, a check for use 4 is false and the old watcher
// ends.
bool VFXManager::VFXController::IsUse(uint64_t copyId, uint64_t useNumber) const {
    auto it = _inUse.find(copyId);
    return it != _inUse.end() && it->second.number == useNumber;
}

void VFXManager::VFXController::Return(Engine::ParticleSystem* copy) {
    _pool.Despawn(copy, _poolName);
    // Callers may have attached the copy elsewhere (an aura follows its
    // unit); idle copies wait under the pool parent, where nothing else can
    // destroy them.
    if (Engine::Transform* parent = _poolParent.Get())
        copy->GetTransform()->SetParent(parent);
}

}  // namespace Quarn::FX
