#pragma once
// Small decorations of the orchard that go back and forth between the camp
// and a keep point for as long as they exist: a truck that changes its
// picture and mirrors itself on the way back (MoveLoopAnimation), and a
// walker that turns round by its scale (MoveLoopAnimation_1). Each leg waits
// its delay and then moves in its move time, on game time.
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Quarn::Stage {

class MoveLoopBase : public Quarn::Util::BehaviourBase {
public:
    static inline const int ANIM_MOVE = Engine::Animator::StringToHash("is_move");

    void Start() override;
    void OnDestroy() override;
    bool IsMoving() const { return _ctsMove != nullptr; }

protected:
    template <class U>
    static void RegisterLoopFields(Engine::ComponentRegistration<U>& r);

    // What moves, and what each kind changes before and after its legs.
    virtual Engine::Transform* Mover() const = 0;
    virtual void BeforeOutbound() {}
    virtual void BeforeOutboundMove() {}
    virtual void BeforeReturn() {}
    virtual void AtCamp() {}
    void SetMoving(bool moving);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> _keepTF;
    Engine::Ref<Engine::Transform> _campTF;
    float _moveTime = 5.0f;
    float _delay = 1.0f;
    bool _isKeep = false;

private:
    Engine::Task<void> Loop(Engine::CancellationToken token);
    Engine::Task<void> Leg(Engine::Transform* to, Engine::CancellationToken token);

    std::unique_ptr<Engine::CancellationTokenSource> _ctsMove;
};

class MoveLoopAnimation : public MoveLoopBase {
public:
    static void RegisterFields(Engine::ComponentRegistration<MoveLoopAnimation>& r);
    const char* TypeName() const override { return "MoveLoopAnimation"; }

protected:
    Engine::Transform* Mover() const override { return _truckTF.Get(); }
    void BeforeOutbound() override;
    void BeforeReturn() override;
    void AtCamp() override;

private:
    void ShowSprite(size_t index, bool flip);

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    std::vector<std::shared_ptr<Engine::Sprite>> _truckSprites;
    Engine::Ref<Engine::Transform> _truckTF;
};

class MoveLoopAnimation_1 : public MoveLoopBase {
public:
    static void RegisterFields(Engine::ComponentRegistration<MoveLoopAnimation_1>& r);
    const char* TypeName() const override { return "MoveLoopAnimation_1"; }

protected:
    Engine::Transform* Mover() const override { return _tf.Get(); }
    void BeforeOutboundMove() override;
    void BeforeReturn() override;

private:
    Engine::Ref<Engine::Transform> _tf;
};

}  // namespace Quarn::Stage
