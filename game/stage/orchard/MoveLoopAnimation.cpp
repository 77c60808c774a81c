/*
 * Drives a two-leg shuttle as one endless coroutine, started in Start and told to stop through a
 * cancellation token in OnDestroy. Loop fixes the order of waits, moves and the animator flag, and
 * calls virtual hooks at set points; the derived classes supply the moving transform and change
 * only looks there. Leg does the actual travel.
 */
#include "game/stage/orchard/MoveLoopAnimation.h"

#include "engine/assets/AssetFields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/task/Scheduler.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Stage {

using Quarn::Tween::DoTween;

template <class U>
void MoveLoopBase::RegisterLoopFields(Engine::ComponentRegistration<U>& r) {
    r.Field("_animator", &MoveLoopBase::_animator);
    r.Field("_keepTF", &MoveLoopBase::_keepTF);
    r.Field("_campTF", &MoveLoopBase::_campTF);
    r.Field("_moveTime", &MoveLoopBase::_moveTime);
    r.Field("_delay", &MoveLoopBase::_delay);
    r.Field("_isKeep", &MoveLoopBase::_isKeep);
}

ZEMBRANT_REGISTER_COMPONENT(MoveLoopAnimation, "MoveLoopAnimation",
                            MoveLoopAnimation::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(MoveLoopAnimation_1, "MoveLoopAnimation_1",
                            MoveLoopAnimation_1::RegisterFields(r));

void MoveLoopAnimation::RegisterFields(Engine::ComponentRegistration<MoveLoopAnimation>& r) {
    RegisterLoopFields(r);
    r.Field("_spriteRenderer", &MoveLoopAnimation::_spriteRenderer);
    r.Field("_truckSprites", &MoveLoopAnimation::_truckSprites);
    r.Field("_truckTF", &MoveLoopAnimation::_truckTF);
}

void MoveLoopAnimation_1::RegisterFields(Engine::ComponentRegistration<MoveLoopAnimation_1>& r) {
    RegisterLoopFields(r);
    r.Field("_tf", &MoveLoopAnimation_1::_tf);
}

// The loop is not awaited, so the token source kept in the member is the handle for ending it.
void MoveLoopBase::Start() {
    _ctsMove = std::make_unique<Engine::CancellationTokenSource>();
    Loop(_ctsMove->Token()).Forget();
}

void MoveLoopBase::OnDestroy() {
    // Emptying the member before Cancel means that code run by the cancellation already sees
    // IsMoving() as false, and a second call finds nothing to cancel.
    std::unique_ptr<Engine::CancellationTokenSource> running = std::move(_ctsMove);
    if (running)
        running->Cancel();
}

void MoveLoopBase::SetMoving(bool moving) {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(ANIM_MOVE, moving);
}

Engine::Task<void> MoveLoopBase::Leg(Engine::Transform* to, Engine::CancellationToken token) {
    Engine::Transform* mover = Mover();
    // The references are read again for each leg, so one that becomes empty turns later legs into
    // idle waits.
    if (mover == nullptr || to == nullptr) {
        // Nothing to move: wait a leg's time, so the loop never spins.
        auto idle = Engine::Delay(_delay + _moveTime, Engine::DelayType::Scaled, token);
        co_await idle;
        co_return;
    }
    // The start is the mover's current position, so the first leg begins wherever it was placed,
    // not necessarily at the camp.
    co_await DoTween::DOMoveAsyncTimeBase(mover, mover->Position(), to->Position(), _moveTime,
                                          Quarn::Tween::ETweenCurveType::Linear, {}, token);
}

Engine::Task<void> MoveLoopBase::Loop(Engine::CancellationToken token) {
    // With the default times a round takes 1 + 5 + 1 + 5 = 12 seconds of game time. AtCamp is
    // followed by BeforeOutbound with no wait between them.
    while (true) {
        BeforeOutbound();
        // The move flag goes on before the outbound wait but only after the return wait, so the
        // mover idles at the keep point alone.
        SetMoving(true);
        auto outboundWait = Engine::Delay(_delay, Engine::DelayType::Scaled, token);
        co_await outboundWait;
        BeforeOutboundMove();
        co_await Leg(_keepTF.Get(), token);
        SetMoving(false);
        auto returnWait = Engine::Delay(_delay, Engine::DelayType::Scaled, token);
        co_await returnWait;
        BeforeReturn();
        SetMoving(true);
        co_await Leg(_campTF.Get(), token);
        AtCamp();
    }
}

void MoveLoopAnimation::ShowSprite(size_t index, bool flip) {
    Engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (renderer == nullptr)
        return;
    // An index past the list keeps the current picture while the flip still applies: with one
    // sprite, index 1 changes only the mirroring.
    if (index < _truckSprites.size())
        renderer->sprite = _truckSprites[index];
    renderer->flipX = flip;
}

void MoveLoopAnimation::BeforeOutbound() {
    ShowSprite(1, false);
}

void MoveLoopAnimation::BeforeReturn() {
    ShowSprite(0, true);
}

void MoveLoopAnimation::AtCamp() {
    if (Engine::SpriteRenderer* renderer = _spriteRenderer.Get())
        renderer->flipX = false;
}

// Turning after the wait keeps the walker facing its return direction while it stands at the camp.
// The scale is set outright, replacing the one it had.
void MoveLoopAnimation_1::BeforeOutboundMove() {
    if (Engine::Transform* tf = _tf.Get())
        tf->SetLocalScale(Engine::Vector3(1.0f, 1.0f, 0.0f));
}

void MoveLoopAnimation_1::BeforeReturn() {
    if (Engine::Transform* tf = _tf.Get())
        tf->SetLocalScale(Engine::Vector3(-1.0f, 1.0f, 0.0f));
}

}  // namespace Quarn::Stage
