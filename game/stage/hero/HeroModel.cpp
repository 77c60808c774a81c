/*
 * Drives a hero's sprites and animator. Init puts one copy of the hit material on the renderers,
 * and from then on a flash changes only a per-renderer property block, not the material.
 * HitModelEffect builds a two-step tween sequence that feeds SetHitEffectBlend, with
 * _isPlayedSequence as the gate between flashes. Init has to come first, because without an owner
 * no flash starts.
 */
#include "game/stage/hero/HeroModel.h"

#include "engine/assets/Asset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/units/UnitAnimations.h"
#include "game/units/UnitInfoHelper.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Stage {

using Quarn::Tween::DoTween;
using Quarn::Tween::ETweenCurveType;

ZEMBRANT_REGISTER_COMPONENT(HeroModel, "HeroModel", HeroModel::RegisterFields(r));

void HeroModel::RegisterFields(Engine::ComponentRegistration<HeroModel>& r) {
    r.Field("_spriteRenderers", &HeroModel::_spriteRenderers);
    r.Field("_animator", &HeroModel::_animator);
}

void HeroModel::Init(Engine::Component* owner) {
    _owner = Engine::Ref<Engine::Component>(owner);
    _sequence = std::make_unique<Quarn::Tween::DoTweenSequence>(owner);
    if (const auto& shared = Quarn::Units::UnitInfoHelper::HitMaterial())
        _material = std::make_shared<Engine::Material>(*shared);
    for (const auto& sprite : _spriteRenderers) {
        // The renderers share a single copy made for this model, so a change to it reaches this
        // hero's sprites and leaves the source material alone.
        if (Engine::SpriteRenderer* renderer = sprite.Get())
            renderer->sharedMaterial = _material;
    }
}

void HeroModel::Defeat() {
    AnimationSetBool(Quarn::Units::HeroAnimations::ANIM_DEATH, true);
}

// A flash that cannot play (its owner is inactive) is not marked running, so
// it never blocks the next one.
void HeroModel::HitModelEffect() {
    Engine::Component* owner = _owner.Get();
    // A hit that lands during a flash is dropped, not queued.
    if (_isPlayedSequence || owner == nullptr || !owner->GetGameObject()->ActiveInHierarchy())
        return;
    _isPlayedSequence = true;
    // Each flash gets a new sequence, so its steps are not added to those of the previous one.
    _sequence = std::make_unique<Quarn::Tween::DoTweenSequence>(owner);
    // The callbacks run over later frames, when the model may be gone, so they hold a Ref and look
    // it up at each call instead of capturing this.
    Engine::Ref<HeroModel> self(this);
    auto blend = [self](float value) {
        if (HeroModel* model = self.Get())
            model->SetHitEffectBlend(value);
    };
    // The blend rises from 0 to 0.75 in 0.075 s and the next step takes it back to 0, so a flash
    // lasts 0.15 s and leaves the sprites as they were.
    _sequence->Append([blend] {
        return DoTween::DOFloatAsync(HIT_START_VALUE, HIT_END_VALUE, HIT_DURATION,
                                     ETweenCurveType::Linear, blend);
    });
    _sequence->Append([blend] {
        return DoTween::DOFloatAsync(HIT_END_VALUE, HIT_START_VALUE, HIT_DURATION,
                                     ETweenCurveType::Linear, blend);
    });
    _sequence->OnComplete([self] {
        if (HeroModel* model = self.Get())
            model->_isPlayedSequence = false;
    });
    _sequence->Play();
}

void HeroModel::SetHitEffectBlend(float value) {
    for (const auto& sprite : _spriteRenderers) {
        Engine::SpriteRenderer* renderer = sprite.Get();
        if (renderer == nullptr)
            continue;
        // The renderer's current block is read first so that writing the blend keeps its other
        // values. _block is scratch space, refilled for each renderer.
        renderer->GetPropertyBlock(_block);
        _block.SetFloat(HitEffectBlend, value);
        renderer->SetPropertyBlock(_block);
    }
}

Engine::AnimatorStateInfo HeroModel::CurrentStateInfo() const {
    Engine::Animator* animator = _animator.Get();
    return animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0)
                               : Engine::AnimatorStateInfo();
}

void HeroModel::AnimationSetTrigger(int hash) {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(hash);
}

void HeroModel::AnimationSetBool(int hash, bool value) {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(hash, value);
}

}  // namespace Quarn::Stage
