/*
 * Runs the attack cycle of an area-dot unit in two alternating phases. While no attack is on,
 * OnUpdate finds a target, walks into range and counts up the delay; once Execute sets _isAttack,
 * OnUpdate stands aside and the animation callback and then AttackCheck take over. Exit ends an
 * attack as well as the state, so after an attack the unit can remain in this state and OnUpdate
 * resumes. Each attack has its own cancellation token, which keeps a routine of a finished attack
 * from acting on the next.
 */
#include "game/units/fsm/AreaDotAttackState.h"

#include <limits>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/Debug.h"
#include "game/units/UnitAgent.h"
#include "game/units/UnitAnimations.h"
#include "game/units/attack/AimPoint.h"
#include "game/units/kinds/AreaDotUnit.h"

namespace Quarn::FSM::AI {

using Quarn::Units::UnitAnimations;

void AreaDotAttackState::Enter() {
    auto* status = Owner->Status();
    _attackRange = status->AttackRange();
    _attackDelay = status->AttackDelay();
    // Starts with the delay already served, so the first attack comes as soon as the target is in
    // range. Range, delay and stay time are read here once; later changes to the status count from
    // the next Enter.
    _attackDuration = _attackDelay;
    _curStayTime = 0.0f;
    _attackStayTime = status->AttackStayTime();
    VexilFramework::Core::Debug::Log("AreaDot attack range : " + std::to_string(_attackRange));
    Owner->SetAttacking(false);
}

float AreaDotAttackState::DistanceToAim() const {
    Quarn::Units::IHitable* target = Owner->TargetUnit();
    // With no target the distance is the largest float, so it reads as out of range.
    if (target == nullptr || target->Battleable() == nullptr)
        return std::numeric_limits<float>::max();
    return Quarn::Units::AimDistance(Owner->GetTransform()->Position(), Owner->AttackType(),
                                     *target->Battleable());
}

bool AreaDotAttackState::TargetLost() const {
    Quarn::Units::IHitable* target = Owner->TargetUnit();
    // A dying fighter counts as lost even though its object still exists.
    return target == nullptr || target->Battleable() == nullptr ||
           target->Battleable()->State() == EState::Die;
}

void AreaDotAttackState::OnUpdate() {
    if (_isAttack)
        return;
    if (TargetLost()) {
        Owner->SearchTarget(true);
        return;
    }
    // The delay also runs while the unit walks, so time spent closing in shortens the wait on
    // arrival.
    _attackDuration += Engine::Time::DeltaTime();
    Engine::Transform* aim =
        Quarn::Units::AimTransform(Owner->AttackType(), *Owner->TargetUnit()->Battleable());
    if (aim != nullptr && DistanceToAim() > _attackRange) {
        Owner->SetAnimation_Boolean(UnitAnimations::ANIM_MOVE, true);
        Agent->SetDestination(aim->Position());
        Agent->Resume();
        return;
    }
    // Making its own position the destination halts the unit where it stands.
    Agent->SetDestination(Owner->GetTransform()->Position());
    Owner->SetAnimation_Boolean(UnitAnimations::ANIM_MOVE, false);
    if (_attackDuration >= _attackDelay)
        Execute();
}

void AreaDotAttackState::Execute() {
    _curStayTime = 0.0f;
    _isAttack = true;
    Agent->Stop();
    Owner->SetAnimation_Boolean(UnitAnimations::ANIM_ATTACK, true);
    // Cancels the token of any earlier attack before it is replaced, since routines holding it
    // could not be reached through the new source.
    if (_ctsAttack)
        _ctsAttack->Cancel();
    _ctsAttack = std::make_unique<Engine::CancellationTokenSource>();
    if (_coAttack)
        return;
    Engine::CancellationToken token = _ctsAttack->Token();
    _coAttack =
        Owner->CheckEndModelAnimation(UnitAnimations::ANIM_ATTACK_NAME, _attackSink, [this, token] {
            // The animation wait is over. Clearing the handle first keeps the Exit below from
            // stopping the routine that is running this callback.
            _coAttack = {};
            // The target vanished during the wind-up, so the attack ends without a blow.
            if (Owner->TargetUnit() == nullptr) {
                Owner->SetAnimation_Boolean(UnitAnimations::ANIM_ATTACK, false);
                Exit();
                return;
            }
            if (!token.IsCancellationRequested())
                _coCheck = Owner->StartCoroutine(AttackCheck(token));
        });
}

// One step per frame until the attack ends; the blow itself starts the
// sweep, which the unit's EndAttack stops.
Engine::Routine AreaDotAttackState::AttackCheck(Engine::CancellationToken token) {
    // The blow can end the owner's life or this attack, so the spawn id is taken beforehand and
    // compared afterwards.
    uint32_t life = Owner->CurrentSpawnId();
    Owner->Attack(Owner->Status()->AttackDamage());
    if (!Owner->IsLife(life) || token.IsCancellationRequested())
        co_return;
    while (true) {
        _curStayTime += Engine::Time::DeltaTime();
        // Only a lost target is replaced, and the sweep then goes on; the stay time is not
        // restarted for the new one.
        if (TargetLost() && !Owner->SearchNextTarget()) {
            Owner->SetTarget(nullptr);
            Exit();
            co_return;
        }
        if (!Owner->IsLife(life) || token.IsCancellationRequested())
            co_return;
        // With a stay time of 1 s and frames of 0.25 s, the fourth step reaches the limit.
        if (_curStayTime >= _attackStayTime) {
            Exit();
            Owner->SetTarget(nullptr);
            co_return;
        }
        if (DistanceToAim() > _attackRange) {
            Exit();
            Owner->SetTarget(nullptr);
            // Must follow Exit, which sets the counter to 0: after losing range the unit may
            // attack again without waiting.
            _attackDuration = _attackDelay;
            co_return;
        }
        co_yield nullptr;
        // Exit may have run during the yield, so the token is checked before any state is touched.
        if (token.IsCancellationRequested())
            co_return;
    }
}

void AreaDotAttackState::Exit() {
    _isAttack = false;
    if (_coAttack)
        Owner->UnitStopCoroutine(_coAttack);
    _coAttack = {};
    if (_ctsAttack)
        _ctsAttack->Cancel();
    _ctsAttack.reset();
    if (_coCheck)
        Owner->UnitStopCoroutine(_coCheck);
    _coCheck = {};
    _curStayTime = 0.0f;
    // The next attack waits the full delay, unless the caller sets the counter again afterwards.
    _attackDuration = 0.0f;
    Owner->EndAttack();
    Owner->SetAttacking(false);
    Owner->SetAnimation_Boolean(UnitAnimations::ANIM_ATTACK, false);
    // Exit can also run when the owner's object is inactive; the agent is then left alone.
    if (Owner->GetGameObject()->ActiveInHierarchy())
        Agent->Resume();
}

}  // namespace Quarn::FSM::AI
