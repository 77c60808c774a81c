#pragma once
// A camp's hero, the camp's life: the moment its health reaches 0 the camp
// falls and the stage ends. It fights every enemy that enters its detection
// circle with its kind's blow, in time with its attack animation; the boss
// drops coins for every hit it takes and walks on the player's camp when
// the waves send it. Units see it as a target of type Nexus.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Routine.h"
#include "engine/task/Task.h"
#include "framework/data/TableEnums.h"
#include "framework/data/rows/HeroData.h"
#include "framework/data/rows/UnitAbilityData.h"
#include "game/stage/StageEvents.h"
#include "game/stage/hero/HeroWorldCanvas.h"
#include "game/units/FighterRef.h"
#include "game/units/IBattleable.h"
#include "game/units/UnitAgent.h"
#include "game/units/UnitStatus.h"
#include "game/units/ability/Ability.h"
#include "game/units/attack/AttackParameter.h"
#include "game/units/attack/IAttackable.h"
#include "game/units/fsm/EState.h"
#include "game/units/fsm/FiniteStateMachine.h"
#include "game/units/fsm/IState.h"
#include "presentation/audio/SFXEventHandler.h"
#include "presentation/util/BehaviourBase.h"
#include "presentation/vfx/VFXManager.h"

namespace Engine {
class CircleCollider2D;
class NavMeshAgent;
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Quarn::Stage {

class AttackDelayWorldUI;
class HeroModel;

class CampHero : public Quarn::Util::BehaviourBase,
                 public Quarn::Units::IBattleable,
                 public Quarn::Units::IHitable {
public:
    using EState = Quarn::FSM::EState;

    CampHero();
    ~CampHero() override;

    Engine::Vector2 Destination;
    // Ordered to walk; false after Init.
    bool IsMovement = false;
    Quarn::Units::UnitStatus Status;
    std::unique_ptr<Quarn::Units::IAttackable> Attackable;
    std::unique_ptr<Quarn::Units::AttackParameter> AttackParam;
    Quarn::Units::Ability Ability;
    // Blows of one attack (the repeating kind only).
    int HitCount = 0;

    Quarn::FX::VFXEventHandler OnAttackVFXEvent;
    Quarn::SFX::SFXEventHandler OnSFXEvent;
    DefeatEventHandler OnDefeat;
    HitDropCoinEventHandler OnHitDropCoin;

    // The camp has attached its handlers first. Human: upgraded health and
    // attack, the attack delay shortened by the attack-speed artifact, no
    // diamonds; Zombie: the stage row's values.
    void Init(Vexil::Mendro::ECampTeam team, const Vexil::Mendro::HeroData& data, int health,
              int damage, float attackDelay, float speed, int diamond);
    // Walks to the destination once any battle is over.
    void Movement(Engine::Vector2 destination);
    // End of stage: marked dead without a state change, nothing of it runs on.
    void Release();
    // Nothing calls it.
    void AddAbility(const Vexil::Mendro::UnitAbilityData& row);

    // IBattleable
    Vexil::Mendro::EAttackType AttackType() const override { return _attackType; }
    Quarn::Units::EBattleableType BattleableType() const override {
        return Quarn::Units::EBattleableType::Nexus;
    }
    Vexil::Mendro::ECampTeam Team() const override { return _team; }
    EState State() const override { return _state; }
    Engine::Transform* HitArea() const override;
    Engine::Transform* TF_Transform() const override;
    // A target of the hero's own team clears it; otherwise the first target
    // sticks until it is cleared.
    void SetTarget(Quarn::Units::IHitable* target) override;
    // IHitable
    Quarn::Units::IBattleable* Battleable() override { return this; }
    int32_t Health() const override { return Status.Health(); }
    // True only for the hit that defeated the hero.
    bool Hit(Quarn::Units::IBattleable* attacker, int32_t damage, bool isCritical) override;

    Vexil::Mendro::EVFX VFXType() const { return _attackVfx; }
    const Quarn::FX::VFXEventHandler& VFXEventHandler() const { return OnAttackVFXEvent; }
    Quarn::Units::IHitable* TargetUnit() const { return _targetUnit.Get(); }
    // The enemies that came into the circle and are not yet known gone.
    std::vector<Quarn::Units::IBattleable*> TargetUnits() const;
    Quarn::Units::UnitAgent& Agent() { return _agent; }
    HeroModel* Model() const;
    HeroWorldCanvas& WorldUI() { return _worldUI; }
    AttackDelayWorldUI* AttackDelayRing() const;
    Engine::CircleCollider2D* AttackCollider() const;
    Engine::SpriteRenderer* AttackRangeSprite() const;
    float AttackSink() const { return _attackSink; }
    bool IsRegenerating() const { return _recoveryTokenSource != nullptr; }

    // The nearest live enemy it knows, a hero only when strictly nearer than
    // the nearest unit; none left ends the battle.
    void SearchTarget();
    // Back to walking or standing, unless dead.
    void FinishBattle();
    // One blow of the kind on the current target, in reach of the hero.
    void Attack(int32_t damage);
    void ChangeState(EState state);
    // Runs the action once on the first frame the model's current state is
    // `animationName` past `checkTime`; none while the hero is inactive.
    Engine::RoutineHandle CheckModelAnimation(std::string animationName, float checkTime,
                                              std::function<void()> action);
    void StopModelAnimationWatch(Engine::RoutineHandle handle);

    void Update() override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnDestroy() override;

protected:
    template <class U>
    static void RegisterHeroFields(Engine::ComponentRegistration<U>& r);

    virtual void OnInit() = 0;
    virtual void OnAttack(int32_t damage) = 0;
    // The kind's own work that a defeat or a release ends.
    virtual void OnStop() {}

    Vexil::Mendro::EVFX _attackVfx = Vexil::Mendro::EVFX::None;
    Vexil::Mendro::ESFX _attackSFX = Vexil::Mendro::ESFX::ButtonClick;

private:
    void InitStates();
    void InitAbility(const Vexil::Mendro::HeroData& data);
    void SizeRangeSprite();
    void ShowRangeSprite(bool visible);
    void StartBattle();
    void Defeat();
    void StopEverything();
    Engine::Task<void> Regenerate(Engine::CancellationToken token);
    Engine::Routine WatchAnimation(std::string animationName, float checkTime,
                                   std::function<void()> action);

    EState _state = EState::Idle;
    HeroWorldCanvas _worldUI;
    Vexil::Mendro::EAttackType _attackType = Vexil::Mendro::EAttackType::Melee;
    Engine::Ref<HeroModel> _model;
    Engine::Ref<Engine::Transform> _hitArea;
    Engine::Ref<AttackDelayWorldUI> _attackDelayWorldUI;
    Engine::Ref<Engine::NavMeshAgent> _agentComponent;
    Quarn::Units::UnitAgent _agent;
    float _attackSink = 0.5f;
    Engine::Ref<Engine::CircleCollider2D> _attackCollider;
    Engine::Ref<Engine::SpriteRenderer> _attackSpriteRenderer;
    float _offsetY = 0.95f;
    Engine::Ref<Engine::Transform> _hitPoint;
    Vexil::Mendro::ECampTeam _team = Vexil::Mendro::ECampTeam::Human;
    Quarn::FSM::FiniteStateMachine<CampHero> _fsm;
    std::vector<std::pair<EState, std::unique_ptr<Quarn::FSM::IState<CampHero>>>> _stateDict;
    std::vector<Quarn::Units::FighterRef<Quarn::Units::IBattleable>> _targetUnits;
    Quarn::Units::FighterRef<Quarn::Units::IHitable> _targetUnit;
    std::unique_ptr<Engine::CancellationTokenSource> _recoveryTokenSource;
};

}  // namespace Quarn::Stage
