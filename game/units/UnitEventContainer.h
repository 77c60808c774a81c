#pragma once
// A unit's outgoing events: the only way a unit talks to the rest of the
// game. The unit pool subscribes one handler per event at every spawn and
// the unit drops them all when it leaves the field, so a pooled unit never
// carries an earlier life's handlers into its next one.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "framework/data/TableEnums.h"
#include "presentation/audio/SFXEventHandler.h"
#include "presentation/vfx/VFXManager.h"

namespace Engine {
class Transform;
class ParticleSystem;
}  // namespace Engine

namespace Quarn::Units {

class UnitBase;
class UnitHealthBar;

using SpawnEventHandler = Engine::Event<void(Vexil::Mendro::ECampTeam team, UnitBase* ai)>;
using DespawnEventHandler = Engine::Event<void(UnitBase* aiUnit, Vexil::Mendro::EUnit unitType)>;
using HitDamageFont = Engine::Event<void(Engine::Transform* unitPosition, const std::string& damage,
                                         Engine::Color color)>;
using UpdateHealthBarVisual = Engine::Event<UnitHealthBar*(
    Vexil::Mendro::ECampTeam team, Engine::Transform* target, float currentHp, float maxHp)>;
using GetCurrencyEventHandler =
    Engine::Event<void(Vexil::Mendro::ECurrency currency, Engine::Transform* spawnTF,
                       Engine::Transform* dropTF, int amount, float height)>;
using EliteUnitEventHandler = Engine::Event<void()>;

// Named for data that once keyed handlers by kind; nothing uses it now.
enum class UnitEventType {
    Spawn = 0,
    Despawn = 1,
    HitDamageFont = 2,
    AttackCamp = 3,
    HealthBar = 4,
    DropCoin = 5,
    AttackVFX = 6,
    DeathVFX = 7,
};

class UnitEventContainer {
public:
    SpawnEventHandler OnSpawnEvent;
    DespawnEventHandler OnDespawn;
    HitDamageFont OnHitDamageFontEvent;
    UpdateHealthBarVisual OnHealthBar;
    GetCurrencyEventHandler OnDropCoin;
    EliteUnitEventHandler OnEliteUnitSpawn;
    EliteUnitEventHandler OnEliteUnitDespawn;
    Quarn::FX::VFXEventHandler OnVFXEvent;
    Quarn::SFX::SFXEventHandler OnSFXEvent;

    void InvokeSpawnEvent(Vexil::Mendro::ECampTeam team, UnitBase* ai) const;
    // Delivers the despawn to the handlers subscribed now and drops them, so
    // each subscription hears of one despawn; a handler added meanwhile (a
    // respawn inside the despawn) stays for the next one.
    void InvokeDespawnEvent(UnitBase* aiUnit, Vexil::Mendro::EUnit unitType);
    void InvokeHitDamageFontEvent(Engine::Transform* unitPosition, const std::string& damage,
                                  Engine::Color color) const;
    // The last handler's bar, or null.
    UnitHealthBar* InvokeHealthBarEvent(Vexil::Mendro::ECampTeam team, Engine::Transform* target,
                                        float currentHp, float maxHp) const;
    void InvokeDropItem(Vexil::Mendro::ECurrency currency, Engine::Transform* spawnTF,
                        Engine::Transform* dropTF, int coin, float height) const;
    // Asks for the effect with isPlay and plays what comes back once more;
    // returns it (or null).
    Engine::ParticleSystem* InvokeVFXEvent(Vexil::Mendro::EVFX vfxType,
                                           Engine::Vector3 position) const;
    void InvokeSFXEvent(Vexil::Mendro::ESFX sfxType) const;
    void InvokeEliteUnitSpawnEvent() const;
    void InvokeEliteUnitDespawnEvent() const;

    // The effect chain as it is now; the kinds hand it to their attack
    // parameter.
    const Quarn::FX::VFXEventHandler& AttackVFXEventHandlerHandler() const { return OnVFXEvent; }

    // Copies six chains (spawn, despawn, damage number, health bar, drop,
    // effect) from another unit's container.
    void CopyFrom(const UnitEventContainer& source);
    // Drops every handler but the despawn ones, which drop themselves when
    // they fire.
    void ReleaseEvents();
};

}  // namespace Quarn::Units
