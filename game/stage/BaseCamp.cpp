/*
 * Builds one camp's hero and units and passes their events on. Init loads the hero's template,
 * places and wires the instance, and hands it stats taken either from the stage row or from the
 * player's upgrades and artifacts. UnitSpawn chooses the spot and UnitCreator fetches a unit from
 * the subscribed source and sets it up, so that source must be subscribed before the first spawn.
 * The hero's own events come back through Defeat and HitDropCoin. The hero is held by a handle
 * that can be empty, and movement, coin drops and release do nothing while it is.
 */
#include "game/stage/BaseCamp.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/data/EnumNames.h"
#include "framework/data/HeroDataExtension.h"
#include "game/lobby/PlayableArtifactHelper.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/stage/hero/CampHero.h"
#include "game/units/StandardUnit.h"
#include "game/units/TableEnumFields.h"
#include "presentation/assets/AddressableUtil.h"

namespace Quarn::Stage {

using Quarn::Lobby::PlayableArtifactHelper;
using Quarn::Lobby::PlayableUpgradeHelper;
using Quarn::Units::StandardUnit;
using Vexil::Mendro::EBuff;
using Vexil::Mendro::ECampTeam;

ZEMBRANT_REGISTER_COMPONENT(BaseCamp, "BaseCamp", BaseCamp::RegisterFields(r));

void BaseCamp::RegisterFields(Engine::ComponentRegistration<BaseCamp>& r) {
    r.Field("_team", &BaseCamp::_team);
    r.Field("_heroTF", &BaseCamp::_heroTF);
    r.Field("_spawnTF", &BaseCamp::_spawnTF);
    r.Field("_centerTF", &BaseCamp::_centerTF);
    r.Field("_dropCoinPoints", &BaseCamp::_dropCoinPoints);
}

BaseCamp::~BaseCamp() {
    // Gives back the template handle that Init stored; until a load has finished it is still a
    // default-constructed one.
    Quarn::Util::AddressableUtil<CampHero>::ReleaseAddressable(_heroHandle);
}

Engine::Transform* BaseCamp::CampPoint() const {
    return _centerTF.Get();
}

Engine::Transform* BaseCamp::SpawnPoint() const {
    return _spawnTF.Get();
}

Engine::Transform* BaseCamp::HeroPoint() const {
    return _heroTF.Get();
}

CampHero* BaseCamp::Hero() const {
    return _campHero.Get();
}

Engine::Task<void> BaseCamp::Init(
    int id, Vexil::Util::DataControl::RowPtr<Vexil::Mendro::StageData> stageData,
    Quarn::FX::VFXEventHandler attackVFX, Quarn::SFX::SFXEventHandler attackSFX) {
    auto hero = Vexil::Mendro::HeroDataExtension::GetUnitData(id);
    if (!hero)
        throw std::runtime_error("BaseCamp: the hero row " + std::to_string(id) +
                                 " does not exist");
    // The camp may be destroyed while the load is awaited. This handle lives in the coroutine's
    // frame, so it can be asked afterwards without touching the camp.
    Engine::Ref<BaseCamp> self(this);
    auto loaded =
        co_await Quarn::Util::AddressableUtil<CampHero>::AsyncLoadAddressableWithGameObject(
            std::to_string(hero->ID));
    if (self.Get() == nullptr) {
        // With the camp gone no member can take the handle over, so it is given back on the spot.
        Quarn::Util::AddressableUtil<CampHero>::ReleaseAddressable(loaded.second);
        co_return;
    }
    // Stored before anything else can throw, so the destructor gives it back even if the set-up
    // below fails.
    _heroHandle = loaded.second;
    CampHero* made = Engine::Instantiate(loaded.first, GetTransform());
    // Without a hero point the hero stays where instantiation under the camp put it.
    if (Engine::Transform* point = _heroTF.Get()) {
        made->GetTransform()->SetPosition(point->Position());
        made->GetTransform()->SetRotation(point->Rotation());
    }
    _campHero = Engine::Ref<CampHero>(made);
    // All events are wired before the hero's own Init at the end, so whatever it raises from then
    // on is heard.
    made->OnDefeat.Add(this, &BaseCamp::Defeat);
    made->OnAttackVFXEvent.Add(attackVFX);
    made->OnSFXEvent.Add(attackSFX);
    // The drop points become children of the hero, so they travel with it and coins land near it
    // wherever it has walked.
    for (const auto& point : _dropCoinPoints) {
        if (Engine::Transform* drop = point.Get())
            drop->SetParent(made->GetTransform(), true);
    }
    if (_team == ECampTeam::Zombie)
        made->OnHitDropCoin.Add(this, &BaseCamp::HitDropCoin);
    HeroStats stats = ComputeHeroStats(*hero, stageData.get());
    made->Init(_team, *hero, stats.health, stats.damage, stats.attackDelay, stats.moveSpeed,
               stats.diamond);
}

// The player's hero's attack grows with the health artifact, as its health
// does; no artifact raises the attack alone.
BaseCamp::HeroStats BaseCamp::ComputeHeroStats(const Vexil::Mendro::HeroData& hero,
                                               const Vexil::Mendro::StageData* stageData) const {
    float speed = PlayableArtifactHelper::GetArtifactValue(EBuff::Hero_Attack_Speed);
    float health = PlayableArtifactHelper::GetArtifactValue(EBuff::Hero_Max_HP);
    HeroStats stats;
    stats.moveSpeed = hero.move_speed;
    // Both conditions count: a Zombie camp without a stage row falls through to the player's
    // formula below. Artifacts never touch the stage row's values.
    if (_team == ECampTeam::Zombie && stageData != nullptr) {
        stats.health = stageData->hero_health;
        stats.damage = stageData->hero_damage;
        stats.attackDelay = hero.attack_delay;
        stats.diamond = stageData->hero_drop_diamond;
        return stats;
    }
    // The artifact value is a percentage: 20 gives a factor of 1.2, which turns 150 health into
    // 180, and 0 leaves the upgrade values as they are.
    float factor = health / 100.0f + 1.0f;
    stats.health = Engine::Mathf::RoundToInt(
        factor * static_cast<float>(PlayableUpgradeHelper::PlayableHeroHealth()));
    stats.damage = Engine::Mathf::RoundToInt(
        factor * static_cast<float>(PlayableUpgradeHelper::PlayableHeroATK()));
    // More speed means a shorter wait, so the bonus divides: a value of 25 turns a delay of 1.0
    // into 0.8.
    stats.attackDelay = hero.attack_delay / (speed / 100.0f + 1.0f);
    stats.diamond = 0;
    return stats;
}

StandardUnit* BaseCamp::UnitSpawn(BaseCamp* moveCamp, Vexil::Mendro::EUnit createUnit,
                                  Vexil::Mendro::EClass unitClass) {
    Engine::Transform* spawn = _spawnTF.Get();
    if (spawn == nullptr)
        return nullptr;
    Engine::Vector3 at = spawn->Position();
    // The spread is added to the spawn point's own height: a point at y 2.0 gives 0.4 to 3.0.
    // Effect and unit share the result, so they appear at the same place.
    float y = at.y + Engine::Random::Range(MIN_SPAWN_POSITION_Y, MAX_SPAWN_POSITION_Y);
    Vexil::Mendro::EVFX effect = _team == ECampTeam::Human ? Vexil::Mendro::EVFX::Unit_Spawn
                                                           : Vexil::Mendro::EVFX::Zombie_Spawn;
    OnSpawnVFX.Invoke(effect, Engine::Vector3(at.x, y, 0.0f), true);
    Engine::Vector2 point(at.x, y);
    // The spawn point doubles as the destination and no attack camp is given; the unit learns
    // where to go from WaitToMoveCamp just after.
    StandardUnit* unit = UnitCreator(createUnit, unitClass, OnSpawnUnit, point, point, nullptr);
    if (unit != nullptr)
        unit->WaitToMoveCamp(moveCamp);
    return unit;
}

StandardUnit* BaseCamp::UnitCreator(Vexil::Mendro::EUnit spawnUnit, Vexil::Mendro::EClass tier,
                                    const SpawnUnitEventHandler& spawnEvent,
                                    Engine::Vector2 spawnPoint, Engine::Vector2 destination,
                                    BaseCamp* attackCamp, int) {
    StandardUnit* unit = spawnEvent.Invoke(spawnUnit, spawnPoint);
    if (unit == nullptr) {
        Engine::Log::Error(Vexil::Util::DataControl::EnumText(spawnUnit) +
                           " 유닛 스폰에 실패하였습니다");
        return nullptr;
    }
    unit->SetAttackCamp(attackCamp);
    Quarn::Units::AbilityRows abilities;
    // This event returns a value, so it is asked only when it has a subscriber; otherwise the unit
    // gets an empty list.
    if (!OnGetUnitAbility.Empty())
        abilities = OnGetUnitAbility.Invoke();
    if (!unit->Spawn(_team, tier, spawnPoint, Engine::Vector3(destination.x, destination.y, 0.0f),
                     abilities))
        return nullptr;
    return unit;
}

void BaseCamp::Defeat() {
    CampHero* hero = _campHero.Get();
    // The report goes out only while the hero is not yet in Die, so the hero has to raise OnDefeat
    // before it enters that state. A missing hero does not hold the report back.
    if (hero != nullptr && hero->State() == Quarn::FSM::EState::Die)
        return;
    OnDefeatCamp.Invoke(_team);
}

void BaseCamp::BossMovement(Engine::Vector2 destination) {
    if (CampHero* hero = _campHero.Get())
        hero->Movement(destination);
}

void BaseCamp::HitDropCoin(Vexil::Mendro::ECurrency currency, int amount) {
    CampHero* hero = _campHero.Get();
    if (_dropCoinPoints.empty() || hero == nullptr)
        return;
    // The list's size is the bound, which relies on Range leaving its upper end out: three points
    // give 0, 1 or 2.
    int index = Engine::Random::Range(0, static_cast<int>(_dropCoinPoints.size()));
    Engine::Transform* point = _dropCoinPoints[static_cast<size_t>(index)].Get();
    // An empty slot costs this hit its coin; no other point is tried.
    if (point == nullptr)
        return;
    OnDropCoin.Invoke(currency, hero->GetTransform(), point, amount, DROP_HEIGHT);
}

void BaseCamp::Release() {
    if (CampHero* hero = _campHero.Get())
        hero->Release();
}

}  // namespace Quarn::Stage
