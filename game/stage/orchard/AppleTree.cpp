/*
 * Runs one apple's cycle: Grow shows it at zero size and triggers the animation, whose event
 * starts a tween sequence that swells it and sends it to the finish point. On landing, HideGrow
 * raises OnGrowComplete and hides the apple. Init must come first, since it supplies the finish
 * point, without which the event does nothing. Both Grow and the event stop any running tweens, so
 * one tree has a single apple under way.
 */
#include "game/stage/orchard/AppleTree.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/assets/JsonValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Stage {

using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;

ZEMBRANT_REGISTER_COMPONENT(AppleTree, "AppleTree", AppleTree::RegisterFields(r));

namespace {
// The initializer runs at program start and ties the event name to the method. An animation
// reaches the method by this string, so the two must be changed together.
const bool GROW_EVENT_REGISTERED = [] {
    Engine::AnimationEvents::Register<AppleTree>("GrowAnimationEvent",
                                                 &AppleTree::GrowAnimationEvent);
    return true;
}();
}  // namespace

void AppleTree::RegisterFields(Engine::ComponentRegistration<AppleTree>& r) {
    r.Field("_growOBJ", &AppleTree::_growOBJ);
    r.Field("_animator", &AppleTree::_animator);
    r.Field("_growSpawnTF", &AppleTree::_growSpawnTF);
    r.Field("_height", &AppleTree::_height);
    r.Field("_defaultScale", &AppleTree::_defaultScale);
}

void AppleTree::Init(int level, int amount, Engine::Transform* spawnTF,
                     Engine::Transform* finishTF) {
    _level = level;
    _foodAmount = amount;
    _tfSpawn = Engine::Ref<Engine::Transform>(spawnTF);
    _tfFinish = Engine::Ref<Engine::Transform>(finishTF);
    if (spawnTF != nullptr)
        GetTransform()->SetPosition(spawnTF->Position());
    if (Engine::GameObject* apple = _growOBJ.Get())
        apple->SetActive(false);
    _sequence = std::make_unique<Quarn::Tween::DoTweenSequence>(this);
}

void AppleTree::StopTweens() {
    if (_sequence)
        _sequence->Kill();
    // Moved out before cancelling, so that anything Cancel sets off already finds the member
    // empty.
    std::unique_ptr<Engine::CancellationTokenSource> running = std::move(_ctsGrow);
    if (running)
        running->Cancel();
}

void AppleTree::Grow() {
    StopTweens();
    Engine::GameObject* apple = _growOBJ.Get();
    if (apple != nullptr) {
        apple->SetActive(true);
        if (Engine::Transform* at = _growSpawnTF.Get())
            apple->GetTransform()->SetPosition(at->Position());
        // At zero size the active apple cannot be seen until the swell begins.
        apple->GetTransform()->SetLocalScale(Engine::Vector3(0, 0, 0));
    }
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(ANIM_GROW);
}

// The shrink is joined after the last append, so it runs once the apple has
// landed.
void AppleTree::GrowAnimationEvent() {
    Engine::GameObject* apple = _growOBJ.Get();
    Engine::Transform* finish = _tfFinish.Get();
    if (apple == nullptr || finish == nullptr)
        return;
    Engine::Transform* tf = apple->GetTransform();
    Engine::Ref<AppleTree> self(this);
    float height = _height;
    StopTweens();
    _ctsGrow = std::make_unique<Engine::CancellationTokenSource>();
    Engine::CancellationToken token = _ctsGrow->Token();
    _sequence = std::make_unique<Quarn::Tween::DoTweenSequence>(this);
    _sequence->Append([tf, token] {
        return DoTween::DOScaleAsync(tf, Engine::Vector3(0, 0, 0), Engine::Vector3::One(),
                                     GROW_TIME, ETweenCurveType::EaseInSine, {}, token);
    });
    auto landed = [self] {
        if (AppleTree* tree = self.Get())
            tree->HideGrow();
    };
    // The barn is held by a Ref and looked up again when the flight starts, as it may be gone by
    // then. In that case the step completes at once, and landed is not passed on, so no harvest is
    // reported.
    Engine::Ref<Engine::Transform> barn(finish);
    _sequence->Append([tf, barn, height, landed, token] {
        Engine::Transform* to = barn.Get();
        if (to == nullptr)
            return Engine::Task<void>::CompletedTask();
        // The start position is read when this step runs, not when the sequence is built.
        return DoTween::DOParabolicMoveTimeBaseAsync(tf, tf->Position(), to->Position(),
                                                     FLIGHT_TIME, height, ETweenCurveType::Linear,
                                                     landed, token);
    });
    _sequence->Join([tf, token] {
        return DoTween::DOScaleAsync(tf, tf->LocalScale(), Engine::Vector3(0, 0, 0), GROW_TIME,
                                     ETweenCurveType::CreateApple, {}, token);
    });
    _sequence->Play();
}

void AppleTree::HideGrow() {
    // Listeners are told while the apple is still active; StopGrow hides it without telling them.
    OnGrowComplete.Invoke();
    if (Engine::GameObject* apple = _growOBJ.Get())
        apple->SetActive(false);
}

void AppleTree::StopGrow() {
    StopTweens();
    if (Engine::GameObject* apple = _growOBJ.Get())
        apple->SetActive(false);
}

}  // namespace Quarn::Stage
