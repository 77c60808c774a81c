/*
 * Registers two references and two named animation events, whose handlers act on the agent or the
 * particle and do nothing when that reference is empty.
 */
#include "game/units/UnitAnimationKeyFrameEvent.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(UnitAnimationKeyFrameEvent, "UnitAnimationKeyFrameEvent",
                            UnitAnimationKeyFrameEvent::RegisterFields(r));

void UnitAnimationKeyFrameEvent::RegisterFields(
    Engine::ComponentRegistration<UnitAnimationKeyFrameEvent>& r) {
    r.Field("_agent", &UnitAnimationKeyFrameEvent::_agent);
    r.Field("_particle", &UnitAnimationKeyFrameEvent::_particle);
    // Clips find the handlers by these strings, so a changed string must be changed in the clips
    // too.
    Engine::AnimationEvents::Register<UnitAnimationKeyFrameEvent>(
        "AnimationKeyIsStopped", &UnitAnimationKeyFrameEvent::AnimationKeyIsStopped);
    Engine::AnimationEvents::Register<UnitAnimationKeyFrameEvent>(
        "ShowParticle", &UnitAnimationKeyFrameEvent::ShowParticle);
}

// Writes to the agent directly, past UnitAgent's stored flag; UnitAgent::IsStopped still sees it
// when bound to the same agent, because it asks the agent first.
void UnitAnimationKeyFrameEvent::AnimationKeyIsStopped(int stopKey) {
    if (Engine::NavMeshAgent* agent = _agent.Get())
        agent->isStopped = stopKey != 0;
}

void UnitAnimationKeyFrameEvent::ShowParticle() {
    if (Engine::ParticleSystem* particle = _particle.Get())
        particle->Play();
}

}  // namespace Quarn::Units
