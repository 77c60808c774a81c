/*
 * Keeps one controller per effect type in a map and routes show and stop requests to it. The first
 * call of Instance creates the manager, registers its reset and makes the persistent object that
 * serves as the pools' parent. A type's first request builds its controller and shows nothing;
 * later ones are passed on to it.
 */
#include "presentation/vfx/VFXManager.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "framework/data/EnumNames.h"
#include "presentation/vfx/VFXManagerController.h"

namespace Quarn::FX {
namespace {

using Vexil::Mendro::EVFX;

// Separate from Instance so that the reset hook can empty the slot without creating a manager.
std::unique_ptr<VFXManager>& InstanceSlot() {
    static std::unique_ptr<VFXManager> instance;
    return instance;
}

std::string NameOf(EVFX eVFX) {
    return Vexil::Util::DataControl::EnumText(eVFX);
}

}  // namespace

VFXManager& VFXManager::Instance() {
    auto& instance = InstanceSlot();
    if (!instance) {
        instance = std::make_unique<VFXManager>();
        Engine::StaticReset::Register("Quarn::FX::VFXManager", [] { InstanceSlot().reset(); });
        instance->Init();
    }
    return *instance;
}

VFXManager::VFXManager() = default;
VFXManager::~VFXManager() = default;

void VFXManager::Init() {
    Engine::GameObject* pools = Engine::GameObject::Create("VFX_Pools");
    // The manager outlives scene loads, so the parent it hands to its controllers must too.
    Engine::DontDestroyOnLoad(pools);
    _poolParent = pools->GetTransform();
    _controllers.clear();
}

void VFXManager::InstantiateVFX(EVFX eVFX) {
    if (_controllers.contains(eVFX))
        return;
    bool warned = false;
    Build(eVFX, warned);
}

VFXManager::VFXController& VFXManager::Build(EVFX eVFX, bool& warned) {
    auto controller = std::make_unique<VFXController>(eVFX, _poolParent.Get());
    try {
        controller->GenerateVFX(eVFX);
        // None is expected to have no template, so it is left out of the warning.
        if (!controller->HasTemplate() && eVFX != EVFX::None) {
            Engine::Log::Warning(NameOf(eVFX) +
                                 " VFX has no row in the VFX table; it is not shown");
            warned = true;
        }
    } catch (const std::exception& e) {
        // Kept without a template: a broken effect costs one warning, not a
        // blocking load and a failure on every hit.
        Engine::Log::Warning(NameOf(eVFX) + " VFX is not shown: " + e.what());
        warned = true;
    }
    // Reached after a failure too: the entry is what keeps InstantiateVFX and ShowVFX from
    // building the type again.
    auto& slot = _controllers[eVFX];
    slot = std::move(controller);
    return *slot;
}

Engine::ParticleSystem* VFXManager::ShowVFX(EVFX eVFX, Engine::Vector3 spawnPosition, bool isPlay) {
    auto it = _controllers.find(eVFX);
    if (it == _controllers.end()) {
        bool warned = false;
        Build(eVFX, warned);
        // Skipped when Build has already written a warning, so a failed first request logs one
        // line, not two.
        if (!warned)
            Engine::Log::Warning(NameOf(eVFX) + " 생성된 VFX 없음, 비동기 생성 중");
        return nullptr;
    }
    if (eVFX == EVFX::None)
        return nullptr;
    return it->second->ShowVFX(spawnPosition, isPlay);
}

void VFXManager::StopVFX(EVFX eVFX, Engine::ParticleSystem* particle) {
    if (particle == nullptr)
        return;
    // Indexing with [] would insert a null controller for an unknown type, which ShowVFX would
    // later dereference.
    auto it = _controllers.find(eVFX);
    if (it != _controllers.end())
        it->second->Despawn(particle);
    // Runs even when the type has no controller, so the particles stop in either case.
    particle->Stop();
}

}  // namespace Quarn::FX
