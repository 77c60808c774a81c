#pragma once
// One apple tree of the orchard. Before each food arrival it grows an apple:
// its "grow" animation calls GrowAnimationEvent, the apple swells, flies on
// an arc to the barn and is gone, and the orchard plays its harvest there.
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "presentation/tween/DoTweenSequence.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quarn::Stage {

class AppleTree : public Quarn::Util::BehaviourBase {
public:
    static inline const int ANIM_GROW = Engine::Animator::StringToHash("grow");
    static constexpr float GLOW_EFFECT_TIME = 0.25f;
    static constexpr float GLOW_RESET_PERCENT = 0.5f;
    static constexpr float GROW_TIME = 0.1f;
    static constexpr float FLIGHT_TIME = 0.5f;

    static void RegisterFields(Engine::ComponentRegistration<AppleTree>& r);
    const char* TypeName() const override { return "AppleTree"; }

    // Raised once per apple that reached the barn.
    Engine::Event<void()> OnGrowComplete;

    // Level is 1-based; the tree stands at spawnTF and its apples fly to
    // finishTF.
    void Init(int level, int amount, Engine::Transform* spawnTF, Engine::Transform* finishTF);
    // Shows an unripe apple and starts the "grow" animation.
    void Grow();
    // The animation's event: the apple swells and flies.
    void GrowAnimationEvent();
    void HideGrow();
    // Stops an apple on its way; it is hidden.
    void StopGrow();

    Engine::Transform* TF_Spawn() const { return _tfSpawn.Get(); }
    Engine::Transform* TF_Finish() const { return _tfFinish.Get(); }
    int FoodAmount() const { return _foodAmount; }
    int Level() const { return _level; }
    Engine::GameObject* GrowObject() const { return _growOBJ.Get(); }
    bool IsGrowing() const { return _sequence && _sequence->IsPlaying(); }

    void OnDestroy() override { StopTweens(); }

private:
    // A killed sequence would finish the tween it is in; the apple's tweens
    // are stopped themselves.
    void StopTweens();

    Engine::Ref<Engine::GameObject> _growOBJ;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> _growSpawnTF;
    float _height = 1.5f;
    Engine::Vector3 _defaultScale = Engine::Vector3::One();
    Engine::Ref<Engine::Transform> _tfSpawn;
    Engine::Ref<Engine::Transform> _tfFinish;
    int _foodAmount = 0;
    int _level = 0;
    std::unique_ptr<Quarn::Tween::DoTweenSequence> _sequence;
    std::unique_ptr<Engine::CancellationTokenSource> _ctsGrow;
};

}  // namespace Quarn::Stage
