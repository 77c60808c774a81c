/*
 * Runs the life of a pooled unit. The first Spawn builds it through Init, later ones reuse it with
 * fresh team, class, position and abilities; Update then drives the state machine, and a killing
 * Hit leads through Death and Despawn to Release. Since one object lives many lives, _spawnId
 * tells them apart, and IsLife checks it after calls that may have ended the current one. Hooks
 * such as OnInit, OnSpawn, OnHit and OnAttack let the deriving kinds fill in the rest.
 */
#include "game/units/UnitBase.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/data/EnumNames.h"
#include "framework/data/GetData.h"
#include "game/units/StandardUnit.h"
#include "game/units/UnitDataExtension.h"
#include "game/units/UnitInfoHelper.h"
#include "game/units/UnitModel.h"
#include "game/units/ability/AbilityFactory.h"
#include "game/units/attack/AttackParameter.h"
#include "game/units/attack/IAttackable.h"
#include "game/units/fsm/UnitStates.h"
#include "presentation/util/RandomUitl.h"
#include "presentation/vfx/VFXManager.h"

namespace Quarn::Units {

using Quarn::FSM::EState;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::EClass;
using Vexil::Mendro::UnitAbilityData;
using Vexil::Mendro::UnitDataExtension;
using Vexil::Util::DataControl::EnumText;

UnitBase::UnitBase() = default;
UnitBase::~UnitBase() = default;

// Reads as Idle until Init has made the state machine.
EState UnitBase::State() const {
    return _fsmController ? _fsmController->State() : EState::Idle;
}

UnitModel* UnitBase::Model() const {
    return _model.Get();
}

Engine::BoxCollider2D* UnitBase::Collider() const {
    return _collider.Get();
}

std::string UnitBase::Describe() const {
    return GetGameObject()->Name() + " (" + EnumText(_unit) + ")";
}

// Logs whatever the call throws and carries on, so a failing listener or effect cannot break off a
// spawn or a death halfway. The call runs before this returns, which is why callers may capture
// locals by reference.
void UnitBase::Guarded(const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Engine::Log::Error(Describe() + ": " + what + " failed: " + e.what());
    } catch (...) {
        Engine::Log::Error(Describe() + ": " + what + " failed");
    }
}

// Work begun in life 4 is refused once the object has been spawned again as life 5, even though it
// is alive and active then.
bool UnitBase::IsLife(uint32_t spawnId) const {
    return _spawnId == spawnId && State() != EState::Die && GetGameObject()->ActiveInHierarchy();
}

void UnitBase::Update() {
    if (!_fsmController)
        return;
    UpdateAvoidancePriority();
    _fsmController->UpdateState();
    OnUpdate();
}

// 999 at the destination, one less for every 0.1 of distance: the unit
// nearer its goal gives way to the one still far from it.
void UnitBase::UpdateAvoidancePriority() {
    Engine::Vector3 p = GetTransform()->Position();
    float d = Engine::Vector2::Distance(Engine::Vector2(p.x, p.y), _destination);
    // With maxPriority 999, a distance of 12.34 gives 999 - 123 = 876; far from the goal the clamp
    // holds it at minPriority.
    int priority = maxPriority - Engine::Mathf::RoundToInt(10.0f * d);
    _agent.SetAvoidancePriority(Engine::Mathf::Clamp(priority, minPriority, maxPriority));
}

// Keeps an existing status, so calling it again neither replaces nor resets the object.
void UnitBase::CreateStatus() {
    if (!_status)
        _status = std::make_unique<UnitStatus>();
}

// Replaces both as a pair and destroys the previous ones, so no pointer to them may be kept across
// this call.
void UnitBase::SetAttack(std::unique_ptr<IAttackable> attackable,
                         std::unique_ptr<AttackParameter> parameter) {
    _attackable = std::move(attackable);
    _attackParam = std::move(parameter);
}

// Runs once per object, from its first Spawn. OnInit comes after the state machine exists, so the
// kinds can add their states to it. Attack effect and sound come from the Normal row, whatever
// class is being spawned; without that row they stay as they were.
void UnitBase::Init() {
    if (UnitModel* model = _model.Get())
        model->Init();
    InitAbility();
    _agent.Bind(_agentComponent.Get());
    _agent.Prepare();
    _fsmController = std::make_unique<Quarn::FSM::UnitStateController>(this);
    _fsmController->AddState(EState::Pause, std::make_unique<Quarn::FSM::AI::PauseState>(
                                                dynamic_cast<StandardUnit*>(this), &_agent));
    OnInit();
    if (auto normal = UnitDataExtension::GetUnitData(_unit, EClass::Normal)) {
        _attackVFX = normal->AttackVFX();
        _attackSFX = normal->AttackSFX();
    }
    _isInitialized = true;
}

// The unit's own abilities come from its Normal row whatever its class.
void UnitBase::InitAbility() {
    _classAbility = Quarn::Units::Ability();
    auto normal = UnitDataExtension::GetUnitData(_unit, EClass::Normal);
    if (!normal)
        return;
    for (int32_t id : normal->AbilityIds()) {
        auto row = Vexil::Util::DataControl::GetData<UnitAbilityData>::Find(id);
        if (auto made = AbilityFactory::AddAbility(_classAbility, *row))
            ConnectAbility(made);
    }
}

// Exactly one ability per row handed to this spawn: whatever an earlier life
// or stage granted does not stay.
void UnitBase::SetSkillAbilities(const AbilityRows& abilityDatas) {
    // Starts again from the unit's own abilities, so the assignment has to come before the rows
    // are added.
    _ability = _classAbility;
    for (const auto& row : abilityDatas) {
        if (row)
            AddAbility(*row);
    }
}

void UnitBase::AddAbility(const UnitAbilityData& row) {
    if (auto made = AbilityFactory::AddAbility(_ability, row))
        ConnectAbility(made);
}

bool UnitBase::Spawn(ECampTeam team, EClass unitClass, Engine::Vector2 spawnPosition,
                     Engine::Vector3 destination, const AbilityRows& abilityDatas) {
    // Raised even when the spawn then fails, so work left from the previous life no longer passes
    // IsLife.
    ++_spawnId;
    // Without a table row the unit is given back at once, and false tells the caller not to use
    // it.
    if (!UnitDataExtension::GetUnitData(_unit, unitClass)) {
        Engine::Log::Error("UnitBase: " + Describe() + " has no " + EnumText(unitClass) +
                           " row in the unit table; the unit goes back to its pool");
        UnitEvents.ReleaseEvents();
        UnitEvents.InvokeDespawnEvent(this, _unit);
        return false;
    }
    if (!_isInitialized)
        Init();
    if (UnitModel* model = _model.Get()) {
        model->ResetModel();
        model->InActiveTrailRenderer();
    }
    _team = team;
    _class = unitClass;
    SetSkillAbilities(abilityDatas);
    if (UnitModel* model = _model.Get())
        model->SetModelVisibility(true);
    _destination = Engine::Vector2(destination.x, destination.y);
    _spawnPosition = spawnPosition;
    // Set on both branches because a pooled object may have been Elite in its last life and would
    // otherwise keep that scale.
    GetTransform()->SetLocalScale(unitClass == EClass::Elite ? ELITE_SCALE
                                                             : Engine::Vector3::One());
    Engine::Vector3 at(spawnPosition.x, spawnPosition.y, 0.0f);
    GetTransform()->SetPosition(at);
    // Death and Release switch the agent off, and UnitAgent::Warp ignores a disabled agent, so
    // enabling must come before the warp.
    _agent.SetEnabled(true);
    _agent.Warp(at);
    if (Engine::BoxCollider2D* collider = _collider.Get())
        collider->SetEnabled(true);
    // Applied after the collider is switched on: Hide switches it off again, and the other order
    // would undo that.
    for (const auto& ability : _ability.SpawnAbility())
        ability->Apply();
    for (const auto& ability : _ability.AttackAbility())
        ability->Init();
    if (unitClass == EClass::Elite)
        Guarded("the elite spawn event", [this] { UnitEvents.InvokeEliteUnitSpawnEvent(); });
    // These hooks run last and so find the team, class, position and abilities of the new life in
    // place.
    SetStatus();
    OnSpawn();
    return true;
}

void UnitBase::PauseUnit() {
    ChangeState(EState::Pause);
}

void UnitBase::ChangeState(EState state) {
    if (_fsmController)
        _fsmController->ChangeState(state);
}

// A target of the unit's own team is turned into none, so the old target is dropped rather than
// kept. Null clears the target as well.
void UnitBase::SetTarget(IHitable* target) {
    if (target != nullptr && target->Battleable() != nullptr &&
        target->Battleable()->Team() == _team) {
        target = nullptr;
    }
    _targetUnit = FighterRef<IHitable>(target);
}

void UnitBase::CancelAttack() {
    if (UnitModel* model = _model.Get())
        model->InActiveTrailRenderer();
}

void UnitBase::AttackAbility() {
    for (const auto& ability : _ability.AttackAbility())
        ability->Apply();
}

void UnitBase::AfterAttackAbility() {
    for (const auto& ability : _ability.AttackAfterAbility())
        ability->Apply();
}

// The chance is the Human team's of this moment: a bonus gained during a
// stage counts from the next blow on. A critical blow deals
// R(damage × (1.5 + CriticalDamage)).
bool UnitBase::CriticalRoll(int32_t& damage) const {
    const UpgradeStatus& bonus = UnitInfoHelper::PlayableUpgradeUnitStatus();
    float chance = bonus.CriticalChance();
    // Index 1 stands for the critical blow: a chance of 0.2 gives the weights 0.8 and 0.2. On any
    // other result damage is left untouched.
    float weights[2] = {1.0f - chance, chance};
    if (Quarn::Util::RandomUitl::RandomWeightChoose(weights) != 1)
        return false;
    // With a CriticalDamage of 0.5 the factor is 2.0, so 20 becomes 40.
    float factor = 1.5f + bonus.CriticalDamage();
    damage = Engine::Mathf::RoundToInt(static_cast<float>(damage) * factor);
    return true;
}

void UnitBase::Attack(int32_t damage) {
    IHitable* target = TargetUnit();
    if (target == nullptr)
        return;
    IBattleable* victim = target->Battleable();
    // A dead victim is cleared as the target here, and no blow is made.
    if (victim == nullptr || victim->State() == EState::Die) {
        SetTarget(nullptr);
        return;
    }
    // The team is tested first, so other teams do not roll at all. CriticalRoll raises the local
    // damage in place, and OnAttack gets the raised value.
    bool isCritical = _team == ECampTeam::Human && CriticalRoll(damage);
    if (UnitModel* model = _model.Get()) {
        if (Engine::Transform* root = victim->TF_Transform())
            model->FlipScaleTowardsTarget(GetTransform()->Position(), root->Position());
    }
    OnAttack(damage, isCritical);
}

}  // namespace Quarn::Units

namespace Quarn::Units {

namespace {

constexpr Engine::Color BLOCK_COLOR{0.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color CRITICAL_COLOR{1.0f, 0.92156863f, 0.015686275f, 1.0f};
// Named for the team of the unit that is hit, not of the attacker; the critical colour overrides
// both.
constexpr Engine::Color HUMAN_DAMAGE_COLOR{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Engine::Color ZOMBIE_DAMAGE_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void UnitBase::ShowDamageText(int32_t damage, bool isCritical) {
    std::string text = std::to_string(damage);
    Engine::Color color = _team == ECampTeam::Human ? HUMAN_DAMAGE_COLOR : ZOMBIE_DAMAGE_COLOR;
    if (isCritical) {
        text = "<size=18>Crit </size>" + text;
        color = CRITICAL_COLOR;
    }
    Guarded("the damage text",
            [&] { UnitEvents.InvokeHitDamageFontEvent(GetTransform(), text, color); });
}

// A unit whose health already ran out takes nothing more: a blow that lands
// while its death is under way (its own pending blow striking back) must not
// run that death a second time.
bool UnitBase::Hit(IBattleable* attackUnit, int32_t damage, bool isCritical) {
    if (State() == EState::Die || !_status || _status->Health() <= 0)
        return false;
    // OnHit runs code of the deriving kind that may end this life, so the number is kept for
    // comparison afterwards.
    uint32_t life = _spawnId;
    for (const auto& ability : _ability.HitAbility()) {
        // One avoiding ability is enough: the blow ends here, with no damage, no hit effect and no
        // start of battle.
        if (ability->IsAvoid(attackUnit)) {
            Guarded("the damage text", [&] {
                UnitEvents.InvokeHitDamageFontEvent(GetTransform(), "block", BLOCK_COLOR);
            });
            return false;
        }
    }
    ShowDamageText(damage, isCritical);
    bool killed = OnHit(attackUnit, damage);
    // If the life ended inside OnHit, the steps below would act on a unit already put away or even
    // spawned anew.
    if (!IsLife(life))
        return killed;
    if (UnitModel* model = _model.Get())
        model->HitModelEffect();
    // The Die state comes first, so a blow arriving during Death or Despawn is refused at the top
    // of Hit. Despawn comes last because Death still needs the unit's position and events.
    if (killed) {
        ChangeState(EState::Die);
        Death();
        Despawn();
        return true;
    }
    // Damage without an attacker does not draw the unit into battle.
    if (attackUnit != nullptr)
        StartBattle();
    return false;
}

// Shows the death, takes the unit out of movement and collision, and then runs OnDeath. An Elite's
// aura is only stopped and cleared here; ReturnEliteParticle hands it back at the end of Despawn.
void UnitBase::Death() {
    Vexil::Mendro::EVFX effect = _team == ECampTeam::Human ? Vexil::Mendro::EVFX::Human_Death
                                                           : Vexil::Mendro::EVFX::Zombie_Death;
    Engine::Vector3 at = GetTransform()->Position();
    Guarded("the death effect", [&] { UnitEvents.InvokeVFXEvent(effect, at); });
    if (_class == EClass::Elite) {
        if (Engine::ParticleSystem* aura = EliteParticle.Get())
            aura->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        Guarded("the elite despawn event", [this] { UnitEvents.InvokeEliteUnitDespawnEvent(); });
    }
    _agent.SetEnabled(false);
    if (Engine::BoxCollider2D* collider = _collider.Get())
        collider->SetEnabled(false);
    Guarded("the loot", [this] { OnDeath(); });
}

// On the death path everything happens within the killing hit: the unit is
// back in its pool, inactive, when Hit returns.
void UnitBase::Despawn() {
    if (UnitModel* model = _model.Get())
        model->SetModelVisibility(false);
    // Comes before Release, so the hook still finds the target and the running coroutines that
    // Release ends.
    Guarded("the despawn", [this] { OnDespawn(); });
    Release();
    ReturnEliteParticle();
}

// Cuts what ties the unit to this life. Stopping the coroutines also drops delayed actions and
// animation watches, which would otherwise fire after the despawn. The agent is switched off here
// too, for a despawn that did not pass through Death.
void UnitBase::Release() {
    UnitEvents.ReleaseEvents();
    SetTarget(nullptr);
    _agent.SetEnabled(false);
    StopAllCoroutines();
    Guarded("the release", [this] { OnRelease(); });
}

void UnitBase::ReturnEliteParticle() {
    Engine::ParticleSystem* aura = EliteParticle.Get();
    // Forgotten before it is handed back, so a second call finds nothing and cannot return the
    // same aura twice.
    EliteParticle.Reset();
    if (aura != nullptr) {
        Guarded("the elite aura's return", [aura] {
            Quarn::FX::VFXManager::Instance().StopVFX(Vexil::Mendro::EVFX::Elite_Aura, aura);
        });
    }
}

// An inactive object starts no coroutine: the handle comes back empty and the action does not run.
Engine::RoutineHandle UnitBase::CheckEndModelAnimation(std::string animationName, float checkTime,
                                                       std::function<void()> action) {
    if (!GetGameObject()->ActiveInHierarchy())
        return {};
    return StartCoroutine(WatchAnimation(std::move(animationName), checkTime, std::move(action)));
}

// Name and action are taken by value, because the coroutine outlives the call that started it and
// references to the caller's locals would dangle.
Engine::Routine UnitBase::WatchAnimation(std::string animationName, float checkTime,
                                         std::function<void()> action) {
    while (true) {
        UnitModel* model = _model.Get();
        // Both must hold in the same check: the named animation is playing and has passed
        // checkTime, where 0.5 means halfway through the clip. If that never happens, the watch
        // goes on until it is stopped. The model is looked up anew on every pass, as it may have
        // gone meanwhile.
        if (model != nullptr && model->IsAnimationPlaying(animationName) &&
            model->CurrentStateInfo().normalizedTime > checkTime) {
            action();
            co_return;
        }
        co_yield nullptr;
    }
}

void UnitBase::UnitStopCoroutine(Engine::RoutineHandle handle) {
    if (handle && GetGameObject()->ActiveInHierarchy())
        StopCoroutine(handle);
}

// As with the animation watch, an inactive unit gets an empty handle and no action. The action
// itself does not check the life; it relies on Release stopping the coroutine.
Engine::RoutineHandle UnitBase::StartTimedAction(float seconds, std::function<void()> action) {
    if (!GetGameObject()->ActiveInHierarchy())
        return {};
    return StartCoroutine(Timed(seconds, std::move(action)));
}

Engine::Routine UnitBase::Timed(float seconds, std::function<void()> action) {
    co_yield Engine::WaitForSeconds{seconds};
    action();
}

void UnitBase::SetAnimation_Boolean(int key, bool value) {
    if (UnitModel* model = _model.Get())
        model->SetAnimation_Boolean(key, value);
}

void UnitBase::SetAnimation_Trigger(int key) {
    if (UnitModel* model = _model.Get())
        model->SetAnimation_Trigger(key);
}

void UnitBase::ResetModel() {
    if (UnitModel* model = _model.Get())
        model->ResetModel();
}

}  // namespace Quarn::Units
