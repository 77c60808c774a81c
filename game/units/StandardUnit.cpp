/*
 * Gives a pooled unit its fighting behaviour: stats, sensing, choice of target, taking hits, and
 * being pushed, slowed or frozen. Fighters reach _targetUnits through the sensing trigger or by
 * landing a hit; SearchTarget picks among them and FinishBattle sends the unit walking once none
 * is left. Events carry spawns, despawns, bars and loot out to whoever wired the unit. Because
 * such a call can return the unit to its pool and even start its next life, code that goes on
 * afterwards compares the spawn id first.
 */
#include "game/units/StandardUnit.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/stage/BaseCamp.h"
#include "game/units/UnitAnimations.h"
#include "game/units/UnitDataExtension.h"
#include "game/units/UnitInfoHelper.h"
#include "game/units/UnitModel.h"
#include "game/units/attack/AttackParameter.h"
#include "game/units/fsm/UnitStates.h"
#include "game/units/ui/UnitHealthBar.h"
#include "presentation/pool/CacheCollider2D.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Units {

using Quarn::FSM::EState;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::EClass;
using Vexil::Mendro::ECurrency;

// Zero until SetStatus has found a row and created the status.
int32_t StandardUnit::Health() const {
    return _status ? _status->Health() : 0;
}

Engine::Transform* StandardUnit::HitArea() const {
    Engine::Transform* area = _hitArea.Get();
    return area != nullptr ? area : GetTransform();
}

Engine::Transform* StandardUnit::TF_Transform() const {
    return GetTransform();
}

UnitHealthBar* StandardUnit::HealthBar() const {
    return _healthBar.Get();
}

// A fighter that is gone comes through as null, so the caller must check each entry.
std::vector<IBattleable*> StandardUnit::TargetUnits() const {
    std::vector<IBattleable*> known;
    for (const auto& entry : _targetUnits)
        known.push_back(entry.Get());
    return known;
}

// A null battle state means the standard one. The states keep pointers to this unit and its agent,
// so they must not outlive it.
void StandardUnit::AddStandardStates(std::unique_ptr<Quarn::FSM::IState<UnitBase>> battle) {
    using namespace Quarn::FSM::AI;
    Quarn::FSM::UnitStateController* fsm = FSMController();
    fsm->AddState(EState::Move, std::make_unique<MoveState>(this, &_agent));
    fsm->AddState(EState::Idle, std::make_unique<IdleState>(this, &_agent));
    if (!battle)
        battle = std::make_unique<BattleState>(this, &_agent, _attackSink);
    fsm->AddState(EState::Battle, std::move(battle));
    fsm->AddState(EState::AttackCamp, std::make_unique<AttackCampState>(this, &_agent));
    fsm->AddState(EState::Die, std::make_unique<DieState>(this, &_agent));
}

void StandardUnit::OnUpdate() {
    if (UnitModel* model = Model())
        model->UpdateSortingOrder();
}

// The box is the unit's sensing area, sized in world units whatever the
// unit's scale.
void StandardUnit::SetSensingArea(float attackRange) {
    Engine::BoxCollider2D* collider = Collider();
    if (collider == nullptr)
        return;
    // The box is sized in local units, so the scale is divided out: at scale 2 it is made half as
    // wide and the scale brings it back. The sign is dropped for mirrored units, and a zero scale
    // counts as 1 to avoid dividing by it.
    Engine::Vector3 scale = GetTransform()->LossyScale();
    float sx = scale.x != 0.0f ? std::abs(scale.x) : 1.0f;
    float sy = scale.y != 0.0f ? std::abs(scale.y) : 1.0f;
    collider->size = Engine::Vector2(SENSING_RANGE_FACTOR * attackRange / sx, SENSING_HEIGHT / sy);
}

void StandardUnit::SetStatus() {
    auto row = Vexil::Mendro::UnitDataExtension::GetUnitData(Unit(), Class());
    // Without a row the status, speed and sensing box stay as they were.
    if (!row)
        return;
    const UpgradeStatus& bonus = UnitInfoHelper::UpgradeStatusOf(Team());
    int32_t health = UpgradeStatus::Raise(row->Health(), bonus.UpwardHealth());
    int32_t damage = UpgradeStatus::Raise(row->AttackDamage(), bonus.UpwardDamage());
    // Only Zombies drop coins, so any other side carries 0 whatever its row says.
    int32_t coin =
        Team() == ECampTeam::Zombie ? UpgradeStatus::Raise(row->DropCoin(), bonus.UpwardCoin()) : 0;
    CreateStatus();
    _status->SetStatusData(row->AttackVFX(), health, row->Speed(), damage, row->AttackRange(),
                           row->AttackDelay(), row->AttackStayTime(), coin);
    _agent.SetSpeed(row->Speed());
    if (AttackParameter* parameter = AttackParam())
        parameter->UpdateParameter(damage, _status->AttackType());
    // Comes after SetStatusData, because the range is read back from the status.
    SetSensingArea(_status->AttackRange());
}

void StandardUnit::OnSpawn() {
    // An earlier life may have ended in a push or a freeze, both of which stop the agent.
    _agent.Resume();
    Guarded("the spawn event", [this] { UnitEvents.InvokeSpawnEvent(Team(), this); });
    _Spawn();
}

void StandardUnit::OnDespawn() {
    // Only a unit outside Die raises the event here; OnRelease and DespawnUnit raise it in any
    // state.
    if (State() != EState::Die)
        UnitEvents.InvokeDespawnEvent(this, Unit());
    if (UnitHealthBar* bar = _healthBar.Get())
        Guarded("the health bar's release", [bar] { bar->Release(); });
    // An empty Ref makes the first hit of the next life ask for a new bar.
    _healthBar.Reset();
    _Despawn();
}

void StandardUnit::OnRelease() {
    // All of this comes before the event, whose handler returns the unit to the pool: the next
    // life must not start with old targets, a running push or a half-done swing.
    _targetUnits.clear();
    CancelKnockBack();
    _isAttacking = false;
    UnitEvents.InvokeDespawnEvent(this, Unit());
}

void StandardUnit::DespawnUnit() {
    _isAttacking = false;
    ResetModel();
    UnitEvents.InvokeDespawnEvent(this, Unit());
}

bool StandardUnit::Knows(const IBattleable* battleable) const {
    // The noted pointer first: checking an entry's life costs a walk up its
    // hierarchy, and a unit learns a whole crowd at once.
    return std::any_of(_targetUnits.begin(), _targetUnits.end(), [battleable](const auto& entry) {
        // An entry noted in a fighter's earlier life has the same address but resolves to null, so
        // that fighter counts as unknown and can be learnt again. A null argument asks whether any
        // entry has gone stale.
        return (battleable == nullptr || entry.Noted() == battleable) && entry.Get() == battleable;
    });
}

// Unlike the trigger, this does not compare sides: whoever landed a hit is noted.
void StandardUnit::Learn(IBattleable* battleable) {
    if (battleable != nullptr && battleable != this && !Knows(battleable))
        _targetUnits.emplace_back(battleable);
}

void StandardUnit::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (State() == EState::Pause || other == nullptr)
        return;
    if (other->GetGameObject()->Layer() != Engine::LayerMask::NameToLayer("Agent"))
        return;
    IBattleable* battleable = Quarn::Util::CacheCollider2D<IBattleable>::GetCollider2D(other);
    if (battleable == nullptr || battleable == this || Knows(battleable) ||
        battleable->Team() == Team())
        return;
    // Added directly, since Knows has just been asked.
    _targetUnits.emplace_back(battleable);
    StartBattle();
}

void StandardUnit::StartBattle() {
    EState state = State();
    if (state == EState::Idle || state == EState::Die || state == EState::Pause)
        return;
    ChangeTarget(true);
    // Asked afresh, as the saved state dates from before ChangeTarget.
    if (State() != EState::Battle)
        ChangeState(EState::Battle);
}

}  // namespace Quarn::Units

namespace Quarn::Units {

namespace {

float DistanceTo(Engine::Vector3 from, const IBattleable& to) {
    Engine::Transform* root = to.TF_Transform();
    // The largest float never passes the strict comparison in SearchTarget, so a fighter without a
    // root is never chosen.
    if (root == nullptr)
        return std::numeric_limits<float>::max();
    return Engine::Vector3::Distance(from, root->Position());
}

}  // namespace

// Entries are walked in the order they were learnt, never by address, so a
// stage replays the same choices.
void StandardUnit::SearchTarget(bool isChangeTarget) {
    // Dropped before the search, so the old target does not linger when nobody is found. Without
    // the flag it stays until a winner replaces it.
    if (isChangeTarget)
        SetTarget(nullptr);
    IBattleable* unitCandidate = nullptr;
    IBattleable* nexusCandidate = nullptr;
    float bestUnit = std::numeric_limits<float>::max();
    float nexusDistance = std::numeric_limits<float>::max();
    Engine::Vector3 from = GetTransform()->Position();
    for (const auto& entry : _targetUnits) {
        IBattleable* fighter = entry.Get();
        if (fighter == nullptr || fighter->State() == EState::Die)
            continue;
        float d = DistanceTo(from, *fighter);
        if (fighter->BattleableType() != EBattleableType::Nexus) {
            if (d < bestUnit) {
                unitCandidate = fighter;
                bestUnit = d;
            }
        } else if (d < bestUnit) {
            nexusCandidate = fighter;
            nexusDistance = d;
        }
    }
    // Cleared after the walk, as erasing during it would upset the iteration, and before
    // FinishBattle, which sends the unit on only when the list is empty.
    std::erase_if(_targetUnits, [](const auto& entry) {
        IBattleable* fighter = entry.Get();
        return fighter == nullptr || fighter->State() == EState::Die;
    });
    if (unitCandidate == nullptr && nexusCandidate == nullptr) {
        FinishBattle();
        return;
    }
    // A hero is taken over a unit only when strictly nearer.
    IBattleable* winner = unitCandidate;
    // Compared again because the loop depends on order: a hero at 2 walked first is noted while no
    // unit is known, and a unit at 1 found later must still win.
    if (nexusCandidate != nullptr && (unitCandidate == nullptr || nexusDistance < bestUnit))
        winner = nexusCandidate;
    // A cast across two unrelated interfaces: a winner that cannot be hit gives null and leaves
    // the unit without a target.
    SetTarget(dynamic_cast<IHitable*>(winner));
}

void StandardUnit::FinishBattle() {
    if (State() == EState::Die)
        return;
    UnitModel* model = Model();
    // A swing under way is played out first, so the unit does not walk off in the middle of it.
    if (model != nullptr && model->IsAnimationPlaying(UnitAnimations::ANIM_ATTACK_NAME)) {
        CheckEndModelAnimation(UnitAnimations::ANIM_ATTACK_NAME, 1.0f,
                               [this] { OnFinishBattle(); });
        return;
    }
    OnFinishBattle();
}

void StandardUnit::OnFinishBattle() {
    // Checked here and not only by the caller: while the swing played out, a new fighter may have
    // been noted, and then the battle goes on.
    if (_targetUnits.empty())
        ChangeState(EState::Move);
}

bool StandardUnit::OnHit(IBattleable* attackUnit, int32_t damage) {
    // The counter-blow and the bar event below call out of this method. If the unit has begun
    // another life when they return, the bar and status are no longer this hit's concern.
    uint32_t life = CurrentSpawnId();
    if (attackUnit != nullptr) {
        Learn(attackUnit);
        SearchTarget(true);
    }
    int32_t before = _status->Health();
    bool killed = _status->TakeDamage(damage);
    // A unit killed in mid-swing still lands its blow.
    if (killed && _isAttacking) {
        Attack(_status->AttackDamage());
        if (!IsLife(life))
            return killed;
    }
    // The bar is fetched at the first hit, so an unhurt unit takes none from the pool.
    if (_healthBar.Get() == nullptr) {
        UnitHealthBar* bar = nullptr;
        Guarded("the health bar event", [&] {
            bar = UnitEvents.InvokeHealthBarEvent(
                Team(), Model() ? Model()->TF_HealthBar() : nullptr,
                static_cast<float>(_status->Health()), static_cast<float>(_status->MaxHealth()));
        });
        _healthBar = Engine::Ref<UnitHealthBar>(bar);
        if (bar == nullptr || !IsLife(life))
            return killed;
    }
    // Gets the health noted before the blow: a hit of 30 on a full 100 passes 30, 100 and 100.
    _healthBar->Refresh(damage, static_cast<float>(before),
                        static_cast<float>(_status->MaxHealth()));
    return killed;
}

// Zombies drop loot, Humans nothing: an Elite first 10 diamonds, then every
// Zombie its coins, even none.
void StandardUnit::OnDeath() {
    if (Team() != ECampTeam::Zombie)
        return;
    Engine::Transform* self = GetTransform();
    if (Class() == EClass::Elite)
        UnitEvents.InvokeDropItem(ECurrency::Diamond, self, self, 10, 1.0f);
    UnitEvents.InvokeDropItem(ECurrency::Coin, self, self, _status->DropCoin(), 1.0f);
}

void StandardUnit::KnockBack(Engine::Vector3 direction, float force) {
    if (!_status || _status->Health() <= 0)
        return;
    uint32_t life = CurrentSpawnId();
    // A swing under way lands now, because the change to Idle would cut it off.
    if (_isAttacking) {
        Attack(_status->AttackDamage());
        if (!IsLife(life))
            return;
    }
    // In Idle StartBattle returns at once, so a fighter sensed during the push is noted but starts
    // no battle.
    ChangeState(EState::Idle);
    // A running push is not replaced or lengthened by a second one.
    if (_ctsKnockBack && !_ctsKnockBack->IsCancellationRequested())
        return;
    _ctsKnockBack = std::make_unique<Engine::CancellationTokenSource>();
    // A direction close to zero cannot be normalized and becomes no movement; the unit then stays
    // in place for the push's duration.
    Engine::Vector3 n = direction.Magnitude() > 1e-5f ? direction.Normalized() : Engine::Vector3();
    Engine::Vector3 from = GetTransform()->Position();
    // Only the x share of the direction counts: (3, 4, 0) with force 10 normalizes to 0.6 along x,
    // so the unit moves 6 sideways and keeps its height.
    Engine::Vector3 to(from.x + n.x * force, from.y, from.z);
    // The push moves the unit itself; its agent would walk it back meanwhile.
    _agent.Stop();
    Engine::Ref<StandardUnit> self(this);
    Quarn::Tween::DoTween::DOMoveAsyncTimeBase(
        GetTransform(), from, to, KNOCKBACK_TIME, Quarn::Tween::ETweenCurveType::EaseOutQuint,
        [self] {
            if (StandardUnit* unit = self.Get())
                unit->EndKnockBack();
        },
        _ctsKnockBack->Token())
        .Forget();
}

void StandardUnit::EndKnockBack() {
    // Emptied first, since KnockBack takes a source that is still there for a push under way.
    _ctsKnockBack.reset();
    if (State() == EState::Die)
        return;
    // The push moved the transform while the agent stood still, so the agent is set to the new
    // place before it may walk.
    _agent.Warp(GetTransform()->Position());
    _agent.Resume();
    ChangeState(EState::Battle);
}

void StandardUnit::CancelKnockBack() {
    // Cancelled before it is dropped, so the tween's token tells it to stop and it does not drag
    // the unit in its next life.
    if (_ctsKnockBack)
        _ctsKnockBack->Cancel();
    _ctsKnockBack.reset();
}

void StandardUnit::Slow(float slowAmount, float duration) {
    // The newest slow replaces the one before, timer included.
    if (_coDeBuff) {
        UnitStopCoroutine(_coDeBuff);
        _coDeBuff = {};
    }
    if (!GetGameObject()->ActiveInHierarchy() || !_status)
        return;
    // The factor is the share of speed kept, always taken from the status, so slows do not stack:
    // at speed 2, a slow of 0.5 gives 1, and a following 0.8 gives 1.6.
    _agent.SetSpeed(_status->MoveSpeed() * slowAmount);
    _coDeBuff = StartTimedAction(duration, [this] {
        _agent.SetSpeed(_status->MoveSpeed());
        _coDeBuff = {};
    });
}

void StandardUnit::Freeze(float time) {
    // A second freeze during the first neither restarts nor lengthens it.
    if (State() == EState::Pause)
        return;
    ChangeState(EState::Pause);
    _agent.Stop();
    StartTimedAction(time, [this] { FSMController()->RevertToPreviousState(); });
}

void StandardUnit::SetAttackCamp(Quarn::Stage::BaseCamp* camp) {
    _attackCamp = Engine::Ref<Quarn::Stage::BaseCamp>(camp);
}

Quarn::Stage::BaseCamp* StandardUnit::AttackCamp() const {
    return _attackCamp.Get();
}

// Sets off at once, without a wait. A missing camp, a camp without a point or an inactive unit
// leaves everything as it was.
void StandardUnit::WaitToMoveCamp(Quarn::Stage::BaseCamp* attackCamp) {
    if (attackCamp == nullptr || attackCamp->CampPoint() == nullptr ||
        !GetGameObject()->ActiveInHierarchy())
        return;
    Engine::Vector3 centre = attackCamp->CampPoint()->Position();
    if (UnitModel* model = Model())
        model->FlipScaleTowardsTarget(GetTransform()->Position(), centre);
    // A random height around the centre keeps units from all heading for one spot.
    float y = Engine::Random::Range(centre.y - CAMP_Y_SPREAD, centre.y + CAMP_Y_SPREAD);
    // Set before the change of state, so Move begins with the new destination in place.
    SetDestination(Engine::Vector2(centre.x, y));
    ChangeState(EState::Move);
}

}  // namespace Quarn::Units
