#pragma once
// A camp hero's animated sprites: their own copy of the hit material, the
// animator the hero's states drive, and a short white flash on every hit
// that never overlaps another and plays on while the game is paused.
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "presentation/tween/DoTweenSequence.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Material;
class SpriteRenderer;
}  // namespace Engine

namespace Quarn::Stage {

class HeroModel : public Quarn::Util::BehaviourBase {
public:
    static constexpr float HIT_START_VALUE = 0.0f;
    static constexpr float HIT_END_VALUE = 0.75f;
    static constexpr float HIT_DURATION = 0.075f;
    static constexpr const char* HitEffectBlend = "_HitEffectBlend";

    static void RegisterFields(Engine::ComponentRegistration<HeroModel>& r);

    // The flash belongs to the owner; the material copy is made once here.
    void Init(Engine::Component* owner);
    void Defeat();
    void HitModelEffect();
    void SetHitEffectBlend(float value);
    Engine::AnimatorStateInfo CurrentStateInfo() const;
    void AnimationSetTrigger(int hash);
    void AnimationSetBool(int hash, bool value);

    bool IsFlashing() const { return _isPlayedSequence; }
    Engine::Animator* GetAnimator() const { return _animator.Get(); }
    const std::shared_ptr<Engine::Material>& Material() const { return _material; }
    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& SpriteRenderers() const {
        return _spriteRenderers;
    }

private:
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _spriteRenderers;
    Engine::Ref<Engine::Animator> _animator;
    std::shared_ptr<Engine::Material> _material;
    Engine::Ref<Engine::Component> _owner;
    Engine::MaterialPropertyBlock _block;
    bool _isPlayedSequence = false;
    std::unique_ptr<Quarn::Tween::DoTweenSequence> _sequence;
};

}  // namespace Quarn::Stage
