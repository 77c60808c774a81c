/*
 * Each state drives its unit by setting animation flags on Owner and destinations on Agent: Enter
 * prepares them, OnUpdate works between changes and Exit clears what must not leak into the next
 * state. Battle is the one that keeps a timer and running callbacks. Its OnUpdate chases, stands
 * or starts a swing through Execute, which leaves the rest to three animation watchers. While
 * _coAttack is set, OnUpdate does nothing for a living target; Blow on a miss, EndOfSwing or Exit
 * empties the handle and lets the next swing begin.
 */
#include "game/units/fsm/UnitStates.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/stage/BaseCamp.h"
#include "game/units/StandardUnit.h"
#include "game/units/UnitAgent.h"
#include "game/units/UnitAnimations.h"
#include "game/units/attack/AimPoint.h"

namespace Quarn::FSM::AI {

using Quarn::Units::UnitAnimations;

namespace {

// Destinations are kept in the plane, so z becomes 0: (3, 4) turns into (3, 4, 0).
Engine::Vector3 Flat(Engine::Vector2 v) {
    return Engine::Vector3(v.x, v.y, 0.0f);
}

bool IsActive(const UnitBase& unit) {
    return unit.GetGameObject()->ActiveInHierarchy();
}

}  // namespace

void IdleState::Enter() {
    Owner->SetAnimation_Boolean(UnitAnimations::ANIM_MOVE, false);
    Owner->SetAnimation_Boolean(UnitAnimations::ANIM_ATTACK, false);
    // The unit's own position as destination replaces any path left over from the state before.
    Agent->SetDestination(Owner->GetTransform()->Position());
}

void MoveState::Enter() {
    Owner->SetAnimation_Boolean(UnitAnimations::ANIM_MOVE, true);
    // Only a pending path is redirected here; otherwise the first OnUpdate hands the destination
    // over.
    if (Agent->PathPending())
        Agent->SetDestination(Flat(Owner->Destination()));
}

void MoveState::OnUpdate() {
    // Sent on each update, so a destination changed mid-walk is followed without entering the
    // state again.
    Agent->SetDestination(Flat(Owner->Destination()));
    if (Agent->HasArrived())
        Execute();
}

void MoveState::Exit() {
    Owner->SetAnimation_Boolean(UnitAnimations::ANIM_MOVE, false);
}

void BattleState::Enter() {
    // Range and delay are copied on entry and used until the next Enter.
    _attackRange = Owner->Status()->AttackRange();
    _attackDelay = Owner->Status()->AttackDelay();
    // The timer starts full, so the first swing needs no wait: with a delay of 2 it starts at 2
    // and passes the test on the first update in range.
    _attackDuration = _attackDelay;
    Owner->SetAttacking(false);
}

// Chase and swing measure to the same point of the target, so a unit never
// stands in range of one point and out of range of the other.
float BattleState::DistanceToAim() const {
    Quarn::Units::IHitable* target = Owner->TargetUnit();
    // No target counts as farther than any range, so both Execute and Blow refuse it.
    if (target == nullptr || target->Battleable() == nullptr)
        return std::numeric_limits<float>::max();
    return Quarn::Units::AimDistance(Owner->GetTransform()->Position(), Owner->AttackType(),
                                     *target->Battleable());
}

void BattleState::OnUpdate() {
    Quarn::Units::IHitable* target = Owner->TargetUnit();
    // A search made here is used from the next update on; this one ends without ageing the timer.
    if (target == nullptr || target->Battleable()->State() == EState::Die) {
        Owner->SearchTarget(true);
        return;
    }
    // A running swing holds the unit: it neither chases nor ages the timer until the handle is
    // emptied.
    if (_coAttack)
        return;
    // The timer also runs during a chase, so a unit that walked longer than the delay swings as
    // soon as it is in range.
    _attackDuration += Engine::Time::DeltaTime();
    Engine::Transform* aim = Quarn::Units::AimTransform(Owner->AttackType(), *target->Battleable());
    if (aim != nullptr && DistanceToAim() > _attackRange) {
        Owner->SetAnimation_Boolean(UnitAnimations::ANIM_MOVE, true);
        Agent->SetDestination(aim->Position());
        // Needed because Execute stops the agent, and a stopped agent would not follow the new
        // destination.
        Agent->Resume();
        return;
    }
    Agent->SetDestination(Owner->GetTransform()->Position());
    Owner->SetAnimation_Boolean(UnitAnimations::ANIM_MOVE, false);
    if (_attackDuration >= _attackDelay)
        Execute();
}

void BattleState::Execute() {
    // A null aim point skips the chase in OnUpdate, so the range is tested again before a swing
    // starts. A refusal leaves the timer full and the next update tries again.
    if (DistanceToAim() > _attackRange)
        return;
    Owner->SetAnimation_Boolean(UnitAnimations::ANIM_ATTACK, true);
    Agent->Stop();
    StandardUnit* owner = Owner;
    // With a sink point of 0.5 the watchers fire at 0.45, 0.5 and 1.0 of the attack animation.
    _coAttacking =
        owner->CheckEndModelAnimation(UnitAnimations::ANIM_ATTACK_NAME, 0.9f * _attackSink,
                                      [owner] { owner->SetAttacking(true); });
    _coAttack = owner->CheckEndModelAnimation(UnitAnimations::ANIM_ATTACK_NAME, _attackSink,
                                              [this] { Blow(); });
    _coEndOfSwing = owner->CheckEndModelAnimation(UnitAnimations::ANIM_ATTACK_NAME, 1.0f,
                                                  [this] { EndOfSwing(); });
}

void BattleState::Blow() {
    // The wider limit forgives a target that steps back during the swing: with a range of 2 the
    // blow still lands at 3. On a hit _coAttack stays set, so no second swing can start before
    // EndOfSwing.
    if (Owner->TargetUnit() != nullptr && DistanceToAim() <= 1.5f * _attackRange) {
        Owner->SetAttacking(false);
        Owner->SearchTarget(true);
        Owner->Attack(Owner->Status()->AttackDamage());
        Owner->AfterAttackAbility();
        return;
    }
    // The target got away: no blow is pending any more and the swing is over.
    Owner->SetAttacking(false);
    Owner->SetAnimation_Boolean(UnitAnimations::ANIM_ATTACK, false);
    Owner->CancelAttack();
    // Left running, the end watcher would still call EndOfSwing for a swing already given up. The
    // timer is not reset on this path, so the unit may swing again without waiting out the delay.
    Owner->UnitStopCoroutine(_coEndOfSwing);
    _coAttack = {};
    _coEndOfSwing = {};
    Agent->Resume();
}

void BattleState::EndOfSwing() {
    Owner->SetAnimation_Boolean(UnitAnimations::ANIM_ATTACK, false);
    _coAttack = {};
    _coEndOfSwing = {};
    // Starting from zero here makes the delay count from the end of the swing, not from its start.
    _attackDuration = 0.0f;
    if (IsActive(*Owner))
        Agent->Resume();
}

void BattleState::StopWatchers() {
    Owner->UnitStopCoroutine(_coAttacking);
    Owner->UnitStopCoroutine(_coAttack);
    Owner->UnitStopCoroutine(_coEndOfSwing);
    // Emptied as well as stopped, because IsSwinging and OnUpdate read the handle to tell whether
    // a swing runs.
    _coAttacking = {};
    _coAttack = {};
    _coEndOfSwing = {};
}

// All three watchers go: one left behind would fire at the next swing's
// animation as if it were this one's.
void BattleState::Exit() {
    Owner->SetAttacking(false);
    Owner->SetAnimation_Boolean(UnitAnimations::ANIM_ATTACK, false);
    StopWatchers();
    if (IsActive(*Owner))
        Agent->Resume();
}

void DieState::Enter() {
    Owner->SetAnimation_Boolean(UnitAnimations::ANIM_MOVE, false);
    Owner->SetAnimation_Trigger(UnitAnimations::ANIM_DEATH);
}

PauseState::PauseState(StandardUnit* owner, UnitAgent* agent) : StateBase(owner, agent) {}

void PauseState::Enter() {
    Agent->Stop();
}

void PauseState::Exit() {
    // The agent is resumed only for a unit that is still active, since a state can also be left
    // while its object is switched off.
    if (Owner != nullptr && IsActive(*Owner))
        Agent->Resume();
}

void AttackCampState::Enter() {
    Owner->SetAnimation_Boolean(UnitAnimations::ANIM_MOVE, true);
    Agent->SetDestination(Flat(Owner->Destination()));
}

void AttackCampState::OnUpdate() {
    Engine::Vector3 position = Owner->GetTransform()->Position();
    // The distance is taken to the agent's destination, which need not be the camp's centre;
    // Execute measures to the centre itself.
    if (Engine::Vector3::Distance(position, Agent->Destination()) <= CAMP_AREA)
        Execute();
}

void AttackCampState::Execute() {
    Quarn::Stage::BaseCamp* camp = Owner->AttackCamp();
    if (camp == nullptr || camp->CampPoint() == nullptr)
        return;
    Engine::Vector3 centre = camp->CampPoint()->Position();
    if (Engine::Vector3::Distance(Owner->GetTransform()->Position(), centre) > CAMP_DISTANCE) {
        Owner->SetDestination(Engine::Vector2(centre.x, centre.y));
        Owner->ChangeState(EState::AttackCamp);
    }
}

void AttackCampState::Exit() {
    Owner->SetAnimation_Boolean(UnitAnimations::ANIM_MOVE, false);
}

}  // namespace Quarn::FSM::AI
