/*
 * Runs a camp hero from setup to defeat. Init fills the status, builds the state objects and
 * starts regeneration; an enemy entering the trigger circle is then listed and starts the battle.
 * SearchTarget picks from that list, Attack strikes the pick if it is in reach, and Hit takes
 * damage and leads to Defeat. _state is what other fighters see, while _fsm runs the matching
 * state object, so the two are changed together except in Release. Defeat, Release and destruction
 * all end in StopEverything.
 */
#include "game/stage/hero/CampHero.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Scheduler.h"
#include "framework/data/DataContainer.h"
#include "framework/data/GetData.h"
#include "game/lobby/PlayableArtifactHelper.h"
#include "game/stage/hero/AttackDelayWorldUI.h"
#include "game/stage/hero/HeroModel.h"
#include "game/stage/hero/HeroStates.h"
#include "game/units/UnitAnimations.h"
#include "game/units/UpgradeStatus.h"
#include "game/units/ability/AbilityFactory.h"
#include "game/units/attack/AimPoint.h"
#include "game/vfx/HapticManager.h"
#include "presentation/pool/CacheCollider2D.h"
#include "presentation/vfx/VFXManager.h"

namespace Quarn::Stage {

using Quarn::Lobby::PlayableArtifactHelper;
using Quarn::Units::EBattleableType;
using Quarn::Units::FighterRef;
using Quarn::Units::IBattleable;
using Quarn::Units::IHitable;
using Vexil::Mendro::EBuff;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::ECurrency;

CampHero::CampHero() : _fsm(this) {}

CampHero::~CampHero() {
    // During destruction the virtual OnStop resolves to the empty one of CampHero, so a kind's own
    // stop work has to run earlier, through Defeat, Release or OnDestroy.
    StopEverything();
}

// The order matters: the agent is bound before its speed is set, the status is filled before
// SizeRangeSprite reads the range from it, and OnInit comes after states and abilities so that a
// hero kind finds both ready. Regeneration starts last, on a status that already holds its health.
void CampHero::Init(ECampTeam team, const Vexil::Mendro::HeroData& data, int health, int damage,
                    float attackDelay, float speed, int diamond) {
    _targetUnits.clear();
    if (HeroModel* model = _model.Get())
        model->Init(this);
    if (AttackDelayWorldUI* ring = _attackDelayWorldUI.Get())
        ring->Init();
    _worldUI.Init(health);
    _team = team;
    _agent.Bind(_agentComponent.Get());
    _agent.Prepare();
    IsMovement = false;
    Status.SetStatusData(_attackVfx, health, speed, damage, data.attack_range, attackDelay, 0.0f,
                         diamond);
    _agent.SetSpeed(speed);
    HitCount = data.hit_count;
    if (Engine::CircleCollider2D* circle = _attackCollider.Get())
        circle->radius = data.attack_range;
    Quarn::FX::VFXManager::Instance().InstantiateVFX(_attackVfx);
    InitStates();
    InitAbility(data);
    SizeRangeSprite();
    OnInit();
    _recoveryTokenSource = std::make_unique<Engine::CancellationTokenSource>();
    Regenerate(_recoveryTokenSource->Token()).Forget();
}

void CampHero::InitStates() {
    _stateDict.clear();
    _stateDict.emplace_back(EState::Move, std::make_unique<HeroMove>(this, &_agent));
    _stateDict.emplace_back(EState::Idle, std::make_unique<HeroIdle>(this, &_agent));
    _stateDict.emplace_back(EState::Battle,
                            std::make_unique<HeroBattleState>(this, &_agent, _attackSink));
    _stateDict.emplace_back(EState::Die, std::make_unique<HeroDie>(this, &_agent));
    // A missing model, animator, controller or attack state is only logged; the hero still goes on
    // to stand in Idle.
    HeroModel* model = _model.Get();
    Engine::Animator* animator = model != nullptr ? model->GetAnimator() : nullptr;
    const auto& controller = animator != nullptr ? animator->Controller() : nullptr;
    if (controller == nullptr ||
        controller->FindState(Quarn::Units::HeroAnimations::ANIM_ATTACK_NAME) < 0)
        Engine::Log::Error("CampHero: '" + GetGameObject()->Name() +
                           "' has no animator with the state \"attack\"; it never strikes");
    _state = EState::Idle;
    ChangeState(EState::Idle);
}

// A row the table lacks is said once and left out; the hero's own attack and
// hits do not consult this set.
void CampHero::InitAbility(const Vexil::Mendro::HeroData& data) {
    // Starts from an empty set, so a repeated Init does not stack the abilities of the previous
    // one.
    Ability = Quarn::Units::Ability();
    using Abilities =
        Vexil::Util::DataControl::DataContainer<int32_t, Vexil::Mendro::UnitAbilityData>;
    for (int32_t id : data.Ability) {
        const auto* row = Abilities::DataMap().Find(id);
        if (row == nullptr) {
            Engine::Log::Error("CampHero: hero row " + std::to_string(data.ID) +
                               " names the ability " + std::to_string(id) +
                               ", which has no row; it is left out");
            continue;
        }
        Quarn::Units::AbilityFactory::AddAbility(Ability, **row);
    }
}

// The sprite covers an ellipse 1.9 ranges wide and 1 range high.
void CampHero::SizeRangeSprite() {
    Engine::SpriteRenderer* sprite = _attackSpriteRenderer.Get();
    if (sprite == nullptr)
        return;
    // Hidden on every Init, even when the checks below leave the scale alone; StartBattle shows
    // it.
    sprite->GetGameObject()->SetActive(false);
    if (!sprite->sprite)
        return;
    Engine::Vector2 size = sprite->sprite->Bounds();
    float range = Status.AttackRange();
    if (size.x <= 0.0f || size.y <= 0.0f)
        return;
    // With range 3 and a sprite 2 by 2 in size, the scale is 2.85 by 1.5, which covers 5.7 by 3
    // units as long as the parents are unscaled. The size check above keeps the divisor from being
    // 0.
    sprite->GetTransform()->SetLocalScale(
        Engine::Vector3(0.95f * (2.0f * range) / size.x, 0.5f * (2.0f * range) / size.y, 1.0f));
}

void CampHero::ShowRangeSprite(bool visible) {
    if (Engine::SpriteRenderer* sprite = _attackSpriteRenderer.Get())
        sprite->GetGameObject()->SetActive(visible);
}

void CampHero::AddAbility(const Vexil::Mendro::UnitAbilityData& row) {
    Quarn::Units::AbilityFactory::AddAbility(Ability, row);
}

Engine::Transform* CampHero::HitArea() const {
    Engine::Transform* area = _hitArea.Get();
    return area != nullptr ? area : GetTransform();
}

Engine::Transform* CampHero::TF_Transform() const {
    return GetTransform();
}

HeroModel* CampHero::Model() const {
    return _model.Get();
}

AttackDelayWorldUI* CampHero::AttackDelayRing() const {
    return _attackDelayWorldUI.Get();
}

Engine::CircleCollider2D* CampHero::AttackCollider() const {
    return _attackCollider.Get();
}

Engine::SpriteRenderer* CampHero::AttackRangeSprite() const {
    return _attackSpriteRenderer.Get();
}

// Drops references that no longer resolve but keeps fighters whose state is Die, and leaves the
// list itself as it is; pruning is done by SearchTarget.
std::vector<IBattleable*> CampHero::TargetUnits() const {
    std::vector<IBattleable*> live;
    for (const auto& entry : _targetUnits) {
        if (IBattleable* battleable = entry.Get())
            live.push_back(battleable);
    }
    return live;
}

// Switches only the state machine. _state is left to the caller, which sets it first so that code
// reached through the switch already reads the new value from State(). The machine gets a raw
// pointer to an object _stateDict owns, and a state without an entry changes nothing.
void CampHero::ChangeState(EState state) {
    for (auto& [key, object] : _stateDict) {
        if (key == state) {
            _fsm.ChangeState(object.get());
            return;
        }
    }
}

void CampHero::Update() {
    // A released hero keeps its last state object; nothing of it may run on.
    if (_state == EState::Die)
        return;
    if (auto* current = _fsm.CurrentState())
        current->Update();
}

void CampHero::OnTriggerEnter2D(Engine::Collider2D* other) {
    // An empty _stateDict means Init has not run yet, so there is no battle state to enter.
    if (other == nullptr || _stateDict.empty())
        return;
    auto* battleable = Quarn::Util::CacheCollider2D<IBattleable>::GetCollider2D(other);
    if (battleable == nullptr || battleable == this || battleable->Team() == _team)
        return;
    // An enemy that leaves the circle stays listed, so one that comes back is found here and not
    // added twice.
    bool known = false;
    for (const auto& entry : _targetUnits)
        known = known || entry.Get() == battleable;
    if (!known)
        _targetUnits.emplace_back(battleable);
    StartBattle();
}

void CampHero::StartBattle() {
    if (_state == EState::Battle || _state == EState::Die)
        return;
    ShowRangeSprite(true);
    _state = EState::Battle;
    ChangeState(EState::Battle);
}

void CampHero::SearchTarget() {
    // Cleared first because SetTarget keeps a target that is still set; without this the new
    // choice would be ignored.
    _targetUnit.Reset();
    Engine::Vector3 at = GetTransform()->Position();
    IBattleable* unit = nullptr;
    IBattleable* nexus = nullptr;
    float unitDistance = std::numeric_limits<float>::max();
    float nexusDistance = std::numeric_limits<float>::max();
    // One pass both removes entries that are gone, dead or without a transform and measures the
    // rest. Of units at distances 5 and 2, the one at 2 is kept as the nearest.
    std::erase_if(_targetUnits, [&](const FighterRef<IBattleable>& entry) {
        IBattleable* live = entry.Get();
        if (live == nullptr || live->State() == EState::Die || live->TF_Transform() == nullptr)
            return true;
        float distance = Engine::Vector3::Distance(at, live->TF_Transform()->Position());
        if (live->BattleableType() != EBattleableType::Nexus) {
            if (distance < unitDistance) {
                unitDistance = distance;
                unit = live;
            }
        } else if (distance < unitDistance) {
            nexus = live;
            nexusDistance = distance;
        }
        return false;
    });
    if (unit == nullptr && nexus == nullptr) {
        ShowRangeSprite(false);
        FinishBattle();
        return;
    }
    IBattleable* chosen = unit;
    if (unit == nullptr || (nexus != nullptr && !(unitDistance < nexusDistance)))
        chosen = nexus;
    // A fighter that cannot be hit casts to null, and SetTarget then leaves the hero without a
    // target.
    SetTarget(dynamic_cast<IHitable*>(chosen));
}

void CampHero::SetTarget(IHitable* target) {
    if (target == nullptr || target->Battleable() == nullptr ||
        target->Battleable()->Team() == _team) {
        _targetUnit.Reset();
        return;
    }
    if (_targetUnit.Get() == nullptr)
        _targetUnit = FighterRef<IHitable>(target);
}

void CampHero::FinishBattle() {
    if (_state == EState::Die)
        return;
    // A walk ordered during the battle only set IsMovement and Destination; this is where it
    // begins.
    _state = IsMovement ? EState::Move : EState::Idle;
    ChangeState(_state);
}

// A blow that lands, or a target found dead, clears the target, so the next blow needs a new
// search. A target out of reach is kept, and neither the blow nor its sound happens.
void CampHero::Attack(int32_t damage) {
    IHitable* target = _targetUnit.Get();
    if (target == nullptr)
        return;
    IBattleable* battleable = target->Battleable();
    if (battleable == nullptr || battleable->State() == EState::Die) {
        _targetUnit.Reset();
        return;
    }
    // Measured to the point the battle state closes in on (see HeroBattleState).
    if (Quarn::Units::AimDistance(GetTransform()->Position(), _attackType, *battleable) >
        Status.AttackRange())
        return;
    OnAttack(damage);
    _targetUnit.Reset();
    OnSFXEvent.Invoke(_attackSFX);
}

bool CampHero::Hit(IBattleable* attacker, int32_t damage, bool) {
    if (attacker == nullptr)
        return false;
    // Runs before the death checks, so each hit with an attacker refreshes the target, and may end
    // the battle if no listed enemy is left. A dead hero stays dead because FinishBattle refuses
    // to leave Die.
    SearchTarget();
    if (attacker->State() == EState::Die || _state == EState::Die)
        return false;
    // Capped at the health left, so coins are paid for health really lost: 50 damage at 20 health
    // counts as 20. An artifact value of 25 becomes a bonus of 0.25.
    int32_t hitDamage = std::min(damage, Status.Health());
    bool fallen = Status.TakeDamage(hitDamage);
    float bonus = PlayableArtifactHelper::GetArtifactValue(EBuff::Boss_Gold_Bonus) / 100.0f;
    OnHitDropCoin.Invoke(ECurrency::Coin, Quarn::Units::UpgradeStatus::Raise(hitDamage, bonus));
    _worldUI.Hit(static_cast<float>(Status.Health()), static_cast<float>(Status.MaxHealth()));
    if (!fallen) {
        if (HeroModel* model = _model.Get())
            model->HitModelEffect();
        return false;
    }
    // Handlers run before Defeat sets the state, so they can still read a state other than Die.
    OnDefeat.Invoke();
    Defeat();
    return true;
}

// A fallen hero strikes, swings and heals no more.
void CampHero::Defeat() {
    Quarn::Haptic::HapticManager::Haptic();
    if (HeroModel* model = _model.Get())
        model->Defeat();
    _state = EState::Die;
    ChangeState(EState::Die);
    // Comes after the switch to Die, so a coroutine started on this hero during that switch is
    // stopped as well.
    StopEverything();
    if (_team == ECampTeam::Zombie) {
        if (Status.DropCoin() >= 1)
            OnHitDropCoin.Invoke(ECurrency::Diamond, Status.DropCoin());
    } else {
        OnSFXEvent.Invoke(Vexil::Mendro::ESFX::HeroDeath);
    }
}

void CampHero::Movement(Engine::Vector2 destination) {
    IsMovement = true;
    Destination = destination;
    // While walking, only the destination is replaced; in battle or after death the order is just
    // noted.
    if (_state == EState::Idle) {
        _state = EState::Move;
        ChangeState(EState::Move);
    }
}

// May run more than once for one hero, for instance on defeat and again on destruction, so an
// OnStop override must bear repeated calls. Moving the token source out first makes IsRegenerating
// false before the cancel and leaves a second call nothing to cancel.
void CampHero::StopEverything() {
    if (_recoveryTokenSource) {
        std::unique_ptr<Engine::CancellationTokenSource> recovery = std::move(_recoveryTokenSource);
        recovery->Cancel();
    }
    if (AttackDelayWorldUI* ring = _attackDelayWorldUI.Get())
        ring->CancelDelayFill();
    OnStop();
    StopAllCoroutines();
}

void CampHero::Release() {
    _state = EState::Die;
    // No new enemy should trigger the circle; should one still be reported, StartBattle turns it
    // down because the state is Die.
    if (Engine::CircleCollider2D* circle = _attackCollider.Get())
        circle->SetEnabled(false);
    _worldUI.Hide();
    StopEverything();
}

void CampHero::OnDestroy() {
    StopEverything();
}

// The artifact value is read once, so a later change has no effect until the next Init. Zero or
// less means no regeneration; otherwise the loop has no exit of its own and relies on the token
// being cancelled.
Engine::Task<void> CampHero::Regenerate(Engine::CancellationToken token) {
    float v = PlayableArtifactHelper::GetArtifactValue(EBuff::Hero_HP_Regen);
    if (v <= 0.0f)
        co_return;
    int32_t heal = Engine::Mathf::RoundToInt(std::max(v, 1.0f));
    float elapsed = 0.0f;
    while (true) {
        auto frame = Engine::NextFrame(token);
        co_await frame;
        elapsed += Engine::Time::DeltaTime();
        // The value sets both the pace and the amount, which is at least 1: at 0.25 the hero gains
        // 1 health about every 4 seconds. Time beyond the mark is dropped, and a frame heals once
        // at most.
        if (elapsed * v >= 1.0f) {
            elapsed = 0.0f;
            Status.RecoveryHealth(heal);
            _worldUI.Hit(static_cast<float>(Status.Health()),
                         static_cast<float>(Status.MaxHealth()));
        }
    }
}

Engine::RoutineHandle CampHero::CheckModelAnimation(std::string animationName, float checkTime,
                                                    std::function<void()> action) {
    // The empty handle returned here may be passed to StopModelAnimationWatch, which ignores it.
    if (!GetGameObject()->ActiveInHierarchy())
        return {};
    return StartCoroutine(WatchAnimation(std::move(animationName), checkTime, std::move(action)));
}

void CampHero::StopModelAnimationWatch(Engine::RoutineHandle handle) {
    if (handle)
        StopCoroutine(handle);
}

// Name and action are taken by value so that they live as long as the routine does. There is no
// time limit: if the animation never plays past checkTime, the watch goes on until it is stopped.
// The model is fetched anew on each pass because it may disappear in between.
Engine::Routine CampHero::WatchAnimation(std::string animationName, float checkTime,
                                         std::function<void()> action) {
    while (true) {
        HeroModel* model = _model.Get();
        if (model != nullptr) {
            Engine::AnimatorStateInfo info = model->CurrentStateInfo();
            if (info.IsName(animationName) && info.normalizedTime > checkTime) {
                action();
                co_return;
            }
        }
        co_yield nullptr;
    }
}

}  // namespace Quarn::Stage
