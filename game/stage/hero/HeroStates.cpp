/*
 * Runs a camp hero's walking and fighting. In battle, Enter caches range and delay, OnUpdate
 * chases or stands, and Execute starts a swing with two animation watches, one leading to Blow and
 * one to EndOfSwing. While _coAttack is set, OnUpdate leaves the swing alone, so each way out of a
 * swing has to clear it.
 */
#include "game/stage/hero/HeroStates.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/stage/hero/AttackDelayWorldUI.h"
#include "game/stage/hero/CampHero.h"
#include "game/stage/hero/HeroModel.h"
#include "game/units/UnitAgent.h"
#include "game/units/UnitAnimations.h"
#include "game/units/attack/AimPoint.h"

namespace Quarn::Stage {

using Quarn::FSM::EState;
using Quarn::Units::HeroAnimations;
using Quarn::Units::UnitAnimations;

namespace {

void SetModelBool(CampHero* hero, int key, bool value) {
    if (HeroModel* model = hero->Model())
        model->AnimationSetBool(key, value);
}

Engine::Vector3 Flat(Engine::Vector2 v) {
    return Engine::Vector3(v.x, v.y, 0.0f);
}

}  // namespace

void HeroMove::Enter() {
    SetModelBool(Owner, UnitAnimations::ANIM_MOVE, true);
    if (Agent->PathPending())
        Agent->SetDestination(Flat(Owner->Destination));
}

void HeroMove::OnUpdate() {
    // Arriving starts nothing: the hero stands where it got to.
    Agent->SetDestination(Flat(Owner->Destination));
}

void HeroMove::Exit() {
    SetModelBool(Owner, UnitAnimations::ANIM_MOVE, false);
}

void HeroBattleState::Enter() {
    _attackRange = Owner->Status.AttackRange();
    _attackDelay = Owner->Status.AttackDelay();
    // The timer starts full so that the first blow does not wait: with a delay of 2 s it begins at
    // 2 and passes the test on the first update within range.
    _attackDuration = _attackDelay;
}

// Chase, swing and blow measure to the same point of the target, the one
// the hero's attack type aims at: a hero never stands in range of one point
// and out of range of the other, losing every blow.
float HeroBattleState::DistanceToTarget() const {
    Quarn::Units::IHitable* target = Owner->TargetUnit();
    Quarn::Units::IBattleable* battleable = target != nullptr ? target->Battleable() : nullptr;
    // With nothing to measure to, the distance is larger than any real range, so callers treat a
    // missing target as out of reach.
    if (battleable == nullptr)
        return std::numeric_limits<float>::max();
    return Quarn::Units::AimDistance(Owner->GetTransform()->Position(), Owner->AttackType(),
                                     *battleable);
}

void HeroBattleState::OnUpdate() {
    Quarn::Units::IHitable* target = Owner->TargetUnit();
    if (target == nullptr || target->Battleable()->State() == EState::Die) {
        Owner->SearchTarget();
        return;
    }
    // During a swing the timer stands still and the hero neither chases nor starts a second swing.
    if (_coAttack)
        return;
    _attackDuration += Engine::Time::DeltaTime();
    // The timer has already advanced here, so time spent chasing counts towards the delay. A hero
    // that cannot walk skips this branch and stands, however far away the target is.
    if (Owner->IsMovement && DistanceToTarget() > _attackRange) {
        SetModelBool(Owner, UnitAnimations::ANIM_MOVE, true);
        if (Engine::Transform* aim =
                Quarn::Units::AimTransform(Owner->AttackType(), *target->Battleable()))
            Agent->SetDestination(aim->Position());
        Agent->Resume();
        return;
    }
    // Its own position as destination keeps the hero where it stands.
    Agent->SetDestination(Owner->GetTransform()->Position());
    SetModelBool(Owner, UnitAnimations::ANIM_MOVE, false);
    if (_attackDuration >= _attackDelay)
        Execute();
}

void HeroBattleState::Execute() {
    // Needed for heroes that do not walk, since they get here with the target at any distance. The
    // timer is not reset, so the test repeats on each update and the swing starts as soon as the
    // target is within range.
    if (DistanceToTarget() > _attackRange)
        return;
    SetModelBool(Owner, HeroAnimations::ANIM_ATTACK, true);
    Agent->Stop();
    // Both watches follow the same animation: the blow falls at _attackSink, the end of the swing
    // at 1.0.
    _coAttack = Owner->CheckModelAnimation(HeroAnimations::ANIM_ATTACK_NAME, _attackSink,
                                           [this] { Blow(); });
    _coEndOfSwing = Owner->CheckModelAnimation(HeroAnimations::ANIM_ATTACK_NAME, 1.0f,
                                               [this] { EndOfSwing(); });
}

// The blow stays in progress until the end of the swing; a target that got
// away loses the blow and the swing ends at once.
void HeroBattleState::Blow() {
    // The reach is half as long again as at the start of the swing, so a small step back does not
    // save the target: with a range of 2, a swing starts at up to 2 and still lands at up to 3.
    if (Owner->TargetUnit() != nullptr && DistanceToTarget() <= 1.5f * _attackRange) {
        Owner->SearchTarget();
        Owner->Attack(Owner->Status.AttackDamage());
        return;
    }
    SetModelBool(Owner, HeroAnimations::ANIM_ATTACK, false);
    // The end watch is stopped so that EndOfSwing does not run for a lost blow. The timer
    // therefore keeps its full value, and the next swing may start without another delay.
    Owner->StopModelAnimationWatch(_coEndOfSwing);
    _coEndOfSwing = {};
    _coAttack = {};
    Agent->Resume();
}

void HeroBattleState::EndOfSwing() {
    SetModelBool(Owner, HeroAnimations::ANIM_ATTACK, false);
    if (Owner->GetGameObject()->ActiveInHierarchy())
        Agent->Resume();
    _coAttack = {};
    _coEndOfSwing = {};
    // The delay counts from here and not from the start of the swing: a swing of 0.5 s with a
    // delay of 2 s puts the starts of two swings at least 2.5 s apart.
    _attackDuration = 0.0f;
    if (AttackDelayWorldUI* ring = Owner->AttackDelayRing())
        ring->StartDelayFill(Owner->Status.AttackDelay());
}

void HeroBattleState::StopWatches() {
    Owner->StopModelAnimationWatch(_coAttack);
    Owner->StopModelAnimationWatch(_coEndOfSwing);
    _coAttack = {};
    _coEndOfSwing = {};
}

void HeroBattleState::Exit() {
    SetModelBool(Owner, HeroAnimations::ANIM_ATTACK, false);
    if (Owner->GetGameObject()->ActiveInHierarchy())
        Agent->Resume();
    Owner->SetTarget(nullptr);
    // A watch left running would call Blow or EndOfSwing after the hero has left the battle state.
    StopWatches();
}

}  // namespace Quarn::Stage
