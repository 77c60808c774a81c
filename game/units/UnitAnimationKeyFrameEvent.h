#pragma once
// Lets a unit's animation clips stop or resume its agent and play a
// particle, by name from their events.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class NavMeshAgent;
class ParticleSystem;
}  // namespace Engine

namespace Quarn::Units {

class UnitAnimationKeyFrameEvent : public Quarn::Util::BehaviourBase {
public:
    static void RegisterFields(Engine::ComponentRegistration<UnitAnimationKeyFrameEvent>& r);

    // Any key but 0 stops the agent; 0 lets it walk again.
    void AnimationKeyIsStopped(int stopKey);
    void ShowParticle();

private:
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<Engine::ParticleSystem> _particle;
};

}  // namespace Quarn::Units
