#pragma once
// Every soldier on the field, of both teams: a pooled scene object that
// walks toward the enemy camp, senses and picks targets, swings in time with
// its attack animation, takes hits, dies, drops loot and goes back to its
// pool. UnitBase holds the life of a unit from its first initialisation to
// its despawn; StandardUnit the fight; the kinds only their set-up and blow.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "framework/data/DataContainer.h"
#include "framework/data/TableEnums.h"
#include "framework/data/rows/UnitAbilityData.h"
#include "game/units/FighterRef.h"
#include "game/units/IBattleable.h"
#include "game/units/UnitAgent.h"
#include "game/units/UnitEventContainer.h"
#include "game/units/UnitStatus.h"
#include "game/units/ability/Ability.h"
#include "game/units/fsm/EState.h"
#include "game/units/fsm/UnitStateController.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class BoxCollider2D;
class NavMeshAgent;
class ParticleSystem;
class Rigidbody2D;
}  // namespace Engine

namespace Quarn::Units {

class AreaAttack;
class AttackParameter;
class Charging;
class DoubleAttack;
class HeadShot;
class IAttackable;
class SlowDeBuff;
class UnitModel;

using AbilityRows = std::vector<Vexil::Util::DataControl::RowPtr<Vexil::Mendro::UnitAbilityData>>;

class UnitBase : public Quarn::Util::BehaviourBase {
public:
    static constexpr int maxPriority = 999;
    static constexpr int minPriority = 0;
    static constexpr Engine::Vector3 ELITE_SCALE{1.5f, 1.5f, 1.5f};

    UnitBase();
    ~UnitBase() override;

    // The unit's outgoing events; the pool subscribes them at every spawn.
    UnitEventContainer UnitEvents;
    // The elite aura attached at spawn (the pool sets it).
    Engine::Ref<Engine::ParticleSystem> EliteParticle;

    virtual Quarn::FSM::EState State() const;
    virtual Vexil::Mendro::ECampTeam Team() const { return _team; }

    // Puts a pooled unit on the field. A kind and class without a unit row
    // is logged and sent back to its pool: false.
    bool Spawn(Vexil::Mendro::ECampTeam team, Vexil::Mendro::EClass unitClass,
               Engine::Vector2 spawnPosition, Engine::Vector3 destination,
               const AbilityRows& abilityDatas = {});
    // Off the field and back to the pool through the despawn event.
    void Despawn();
    virtual bool Hit(IBattleable* attackUnit, int32_t damage, bool isCritical);
    // Turns to the nearest known enemy and fights; ignored in Idle, Die and
    // Pause.
    virtual void StartBattle() = 0;
    // One blow on the current target, with the critical roll for Humans.
    void Attack(int32_t damage);
    void PauseUnit();
    void ChangeState(Quarn::FSM::EState state);
    // A target of the unit's own team is taken as none.
    virtual void SetTarget(IHitable* target);
    void SetDestination(Engine::Vector2 destination) { _destination = destination; }
    // One more ability for this life.
    void AddAbility(const Vexil::Mendro::UnitAbilityData& row);
    // Weapon trails off.
    void CancelAttack();
    void AfterAttackAbility();
    void AttackAbility();

    // What the abilities do, on this unit (the carrier) against its target.
    // Sneak: see-through and unnoticed until the next spawn.
    void Hide();
    void KnockBack(Quarn::Units::Charging* chargeAbility);
    void SlowDeBuff(Quarn::Units::SlowDeBuff* slowAbility);
    // The target's whole health, never on a camp hero.
    void HeadShot(Quarn::Units::HeadShot* headShot);
    // R(share × attack damage) to the other enemies around the target.
    void AreaAttack(Quarn::Units::AreaAttack* areaAttack);
    // One extra blow at the "double_attack" swing's sink, with no
    // after-attack abilities: double attacks do not chain.
    void DoubleAttack(Quarn::Units::DoubleAttack* doubleAttack);

    // Runs the action once, on the first frame the model's current state is
    // `animationName` past `checkTime` (normalised). Not started (no handle)
    // while the unit is inactive; ends when the unit leaves the field.
    Engine::RoutineHandle CheckEndModelAnimation(std::string animationName, float checkTime,
                                                 std::function<void()> action);
    void UnitStopCoroutine(Engine::RoutineHandle handle);
    // Waits the seconds of game time, then runs the action once.
    Engine::RoutineHandle StartTimedAction(float seconds, std::function<void()> action);
    void SetAnimation_Boolean(int key, bool value);
    void SetAnimation_Trigger(int key);
    void ResetModel();

    UnitStatus* Status() const { return _status.get(); }
    Engine::Vector2 SpawnPosition() const { return _spawnPosition; }
    Engine::Vector2 Destination() const { return _destination; }
    IHitable* TargetUnit() const { return _targetUnit.Get(); }
    Vexil::Mendro::EClass Class() const { return _class; }
    Vexil::Mendro::EUnit Unit() const { return _unit; }
    UnitAgent& Agent() { return _agent; }
    UnitModel* Model() const;
    Engine::BoxCollider2D* Collider() const;
    float AttackSink() const { return _attackSink; }
    const IAbility* Ability() const { return &_ability; }
    Quarn::FSM::UnitStateController* FSMController() const { return _fsmController.get(); }
    AttackParameter* AttackParam() const { return _attackParam.get(); }
    IAttackable* Attackable() const { return _attackable.get(); }
    Vexil::Mendro::EVFX AttackVFX() const { return _attackVFX; }
    Vexil::Mendro::ESFX AttackSFX() const { return _attackSFX; }
    bool IsInitialized() const { return _isInitialized; }
    // Raised at every spawn: notes of this unit from an earlier life are stale.
    uint32_t CurrentSpawnId() const { return _spawnId; }
    // The life being run: false once the unit died or left the field since
    // `spawnId` was read. Code that called out to others checks it before
    // going on with the unit.
    bool IsLife(uint32_t spawnId) const;

    void Update() override;

protected:
    // The serialized fields every unit template sets (game/units/UnitFields.h).
    template <class U>
    static void RegisterUnitFields(Engine::ComponentRegistration<U>& r);

    virtual void OnUpdate() = 0;
    // The kind's first-time set-up: status record, strategy, parameter,
    // states and battleable type.
    virtual void OnInit() = 0;
    virtual void SetStatus() = 0;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
    virtual void OnRelease() = 0;
    virtual bool OnHit(IBattleable* attackUnit, int32_t damage) = 0;
    virtual void OnDeath() = 0;
    virtual void OnAttack(int32_t damage, bool isCritical) = 0;
    virtual void OnFinishBattle() = 0;
    virtual void ChangeTarget(bool isChange) = 0;
    // Connects a new ability object's event to this unit's effect handler,
    // once per object.
    void ConnectAbility(const std::shared_ptr<UnitAbility>& ability);
    // The kind's first-time strategy and parameter.
    void SetAttack(std::unique_ptr<IAttackable> attackable,
                   std::unique_ptr<AttackParameter> parameter);
    void CreateStatus();
    // Runs a call out to other code (an event, a handler); a failure is
    // logged with the unit and what it was doing, and the unit carries on.
    void Guarded(const char* what, const std::function<void()>& call);
    std::string Describe() const;

    std::unique_ptr<UnitStatus> _status;
    UnitAgent _agent;
    Engine::Ref<Engine::BoxCollider2D> _collider;
    Engine::Ref<Engine::Rigidbody2D> _rigidbody;
    float _attackSink = 0.5f;
    Vexil::Mendro::EUnit _unit = Vexil::Mendro::EUnit::None;

private:
    void Init();
    void InitAbility();
    void SetSkillAbilities(const AbilityRows& abilityDatas);
    void UpdateAvoidancePriority();
    bool CriticalRoll(int32_t& damage) const;
    void ShowDamageText(int32_t damage, bool isCritical);
    void Death();
    void Release();
    void ReturnEliteParticle();
    Engine::Routine WatchAnimation(std::string animationName, float checkTime,
                                   std::function<void()> action);
    Engine::Routine Timed(float seconds, std::function<void()> action);

    Quarn::Units::Ability _classAbility;
    Quarn::Units::Ability _ability;
    Engine::Vector2 _spawnPosition;
    Engine::Vector2 _destination;
    FighterRef<IHitable> _targetUnit;
    std::unique_ptr<Quarn::FSM::UnitStateController> _fsmController;
    Vexil::Mendro::EVFX _attackVFX = Vexil::Mendro::EVFX::None;
    Vexil::Mendro::ESFX _attackSFX = Vexil::Mendro::ESFX::ButtonClick;
    std::unique_ptr<AttackParameter> _attackParam;
    std::unique_ptr<IAttackable> _attackable;
    Vexil::Mendro::EClass _class = Vexil::Mendro::EClass::Normal;
    Vexil::Mendro::ECampTeam _team = Vexil::Mendro::ECampTeam::Human;
    Engine::Ref<UnitModel> _model;
    Engine::Ref<Engine::NavMeshAgent> _agentComponent;
    bool _isInitialized = false;
    uint32_t _spawnId = 0;
};

}  // namespace Quarn::Units
