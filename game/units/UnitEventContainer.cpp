/*
 * Forwards what happens to a unit to the handlers subscribed for it, one event chain per kind of
 * news. Most calls leave their chain as it was; the despawn call empties its own as it fires. The
 * health bar and effect calls also hand a handler's result back to the caller.
 */
#include "game/units/UnitEventContainer.h"

#include <utility>

#include "engine/render/ParticleSystem.h"

namespace Quarn::Units {

using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::ECurrency;

void UnitEventContainer::InvokeSpawnEvent(ECampTeam team, UnitBase* ai) const {
    OnSpawnEvent.Invoke(team, ai);
}

void UnitEventContainer::InvokeDespawnEvent(UnitBase* aiUnit, Vexil::Mendro::EUnit unitType) {
    DespawnEventHandler handlers = std::move(OnDespawn);
    // Both this and the move must come before the Invoke. A handler that respawns the unit may
    // subscribe again while the old ones run; clearing afterwards would wipe that new
    // subscription.
    OnDespawn.Clear();
    handlers.Invoke(aiUnit, unitType);
}

void UnitEventContainer::InvokeHitDamageFontEvent(Engine::Transform* unitPosition,
                                                  const std::string& damage,
                                                  Engine::Color color) const {
    OnHitDamageFontEvent.Invoke(unitPosition, damage, color);
}

UnitHealthBar* UnitEventContainer::InvokeHealthBarEvent(ECampTeam team, Engine::Transform* target,
                                                        float currentHp, float maxHp) const {
    return OnHealthBar.Invoke(team, target, currentHp, maxHp);
}

void UnitEventContainer::InvokeDropItem(ECurrency currency, Engine::Transform* spawnTF,
                                        Engine::Transform* dropTF, int coin, float height) const {
    OnDropCoin.Invoke(currency, spawnTF, dropTF, coin, height);
}

Engine::ParticleSystem* UnitEventContainer::InvokeVFXEvent(Vexil::Mendro::EVFX vfxType,
                                                           Engine::Vector3 position) const {
    Engine::ParticleSystem* particle = OnVFXEvent.Invoke(vfxType, position, true);
    if (particle != nullptr)
        particle->Play();
    return particle;
}

void UnitEventContainer::InvokeSFXEvent(Vexil::Mendro::ESFX sfxType) const {
    OnSFXEvent.Invoke(sfxType);
}

void UnitEventContainer::InvokeEliteUnitSpawnEvent() const {
    OnEliteUnitSpawn.Invoke();
}

void UnitEventContainer::InvokeEliteUnitDespawnEvent() const {
    OnEliteUnitDespawn.Invoke();
}

// Each assignment replaces the chain held here, so handlers subscribed earlier to these six are
// lost. The sound chain and the two elite chains keep their own.
void UnitEventContainer::CopyFrom(const UnitEventContainer& source) {
    OnSpawnEvent = source.OnSpawnEvent;
    OnDespawn = source.OnDespawn;
    OnHitDamageFontEvent = source.OnHitDamageFontEvent;
    OnHealthBar = source.OnHealthBar;
    OnDropCoin = source.OnDropCoin;
    OnVFXEvent = source.OnVFXEvent;
}

// A despawn invoked after this still reaches its handlers, while the other events reach nobody
// until something subscribes again.
void UnitEventContainer::ReleaseEvents() {
    OnSpawnEvent.Clear();
    OnHitDamageFontEvent.Clear();
    OnHealthBar.Clear();
    OnDropCoin.Clear();
    OnVFXEvent.Clear();
    OnEliteUnitSpawn.Clear();
    OnEliteUnitDespawn.Clear();
    OnSFXEvent.Clear();
}

}  // namespace Quarn::Units
