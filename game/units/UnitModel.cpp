/*
 * Drives the look of one unit through its registered renderers, animator and transforms, skipping
 * those that are not set. Init has to run before the first flip, which builds on the scale stored
 * there, and it also gives the sprites their material. A hit only sets a flag and a clock;
 * LateUpdate then works out the blend and writes it to the sprites through one reused property
 * block.
 */
#include "game/units/UnitModel.h"

#include "engine/assets/Asset.h"
#include "engine/core/Time.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/units/UnitInfoHelper.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(UnitModel, "UnitModel", UnitModel::RegisterFields(r));

void UnitModel::RegisterFields(Engine::ComponentRegistration<UnitModel>& r) {
    r.Field("_animator", &UnitModel::_animator);
    r.Field("_modelSprites", &UnitModel::_modelSprites);
    r.Field("_weaponSprite", &UnitModel::_weaponSprite);
    r.Field("_tf_model", &UnitModel::_tf_model);
    r.Field("_tf_HealthBar", &UnitModel::_tf_HealthBar);
    r.Field("_sortingGroup", &UnitModel::_sortingGroup);
    r.Field("_trailRenderers", &UnitModel::_trailRenderers);
}

void UnitModel::Init() {
    if (const auto& shared = UnitInfoHelper::HitMaterial())
        _material = std::make_shared<Engine::Material>(*shared);
    // The root must not be mirrored at this point: a flipped x would be taken for the default and
    // turn every later facing round.
    if (Engine::Transform* root = _tf_model.Get())
        _defaultScale = root->LocalScale();
    for (const auto& sprite : _modelSprites) {
        if (Engine::SpriteRenderer* renderer = sprite.Get())
            renderer->sharedMaterial = _material;
    }
    _propertyBlock = Engine::MaterialPropertyBlock();
}

void UnitModel::StopFlash() {
    _flashing = false;
    _flashTime = 0.0f;
}

void UnitModel::ResetModel() {
    // The flag has to fall as well as the blend, or the next LateUpdate would write a flash value
    // over the zero set below.
    StopFlash();
    if (Engine::Animator* animator = _animator.Get())
        animator->Rebind();
    SetHitEffectBlend(0.0f);
    for (const auto& sprite : _modelSprites) {
        if (Engine::SpriteRenderer* renderer = sprite.Get())
            renderer->color = DEFAULT_COLOR;
    }
}

void UnitModel::HitModelEffect() {
    if (!GetGameObject()->ActiveInHierarchy())
        return;
    // No blend is written here. A second hit at 0.1 s, with the blend at about 0.67 on its way
    // down, puts the clock back to 0 and the next LateUpdate climbs from there.
    _flashing = true;
    _flashTime = 0.0f;
}

// Up from HIT_START_VALUE to HIT_END_VALUE and back, linearly, each way in
// HIT_DURATION.
void UnitModel::LateUpdate() {
    if (!_flashing)
        return;
    _flashTime += Engine::Time::UnscaledDeltaTime();
    // Counts in rise times: 0.03 s gives 0.4 and a blend of 0.4; 0.12 s gives 1.6 and a blend of 2
    // - 1.6 = 0.4 on the way down.
    float up = _flashTime / HIT_DURATION;
    float value = up <= 1.0f ? up : 2.0f - up;
    // A long frame can jump past the end, say to 0.2 s, where the line above gives a negative
    // value. The last write is the exact start value, so no tint stays behind.
    if (_flashTime >= 2.0f * HIT_DURATION) {
        _flashing = false;
        value = HIT_START_VALUE;
    }
    SetHitEffectBlend(Engine::Mathf::Clamp(value, HIT_START_VALUE, HIT_END_VALUE));
}

void UnitModel::SetHitEffectBlend(float value) {
    for (const auto& sprite : _modelSprites) {
        Engine::SpriteRenderer* renderer = sprite.Get();
        if (renderer == nullptr)
            continue;
        // The whole block is handed back to the renderer, so its present values are read first and
        // only the blend is changed.
        renderer->GetPropertyBlock(_propertyBlock);
        _propertyBlock.SetFloat(HitEffectBlend, value);
        renderer->SetPropertyBlock(_propertyBlock);
    }
}

void UnitModel::HideModel() {
    for (const auto& sprite : _modelSprites) {
        if (Engine::SpriteRenderer* renderer = sprite.Get())
            renderer->color = HIDE_COLOR;
    }
}

void UnitModel::SetModelVisibility(bool isVisible) {
    for (const auto& sprite : _modelSprites) {
        if (Engine::SpriteRenderer* renderer = sprite.Get())
            renderer->GetGameObject()->SetActive(isVisible);
    }
}

void UnitModel::ActiveTrailRenderer() {
    for (const auto& trail : _trailRenderers) {
        Engine::TrailRenderer* renderer = trail.Get();
        // A trail whose own object is switched off is left alone here, whereas switching off
        // applies to every trail that is set.
        if (renderer != nullptr && renderer->GetGameObject()->ActiveSelf())
            renderer->SetEnabled(true);
    }
}

void UnitModel::InActiveTrailRenderer() {
    for (const auto& trail : _trailRenderers) {
        if (Engine::TrailRenderer* renderer = trail.Get())
            renderer->SetEnabled(false);
    }
}

void UnitModel::FlipScaleTowardsTarget(Engine::Vector3 ownerPos, Engine::Vector3 targetPos) {
    Engine::Transform* root = _tf_model.Get();
    if (root == nullptr)
        return;
    Engine::Vector3 away = ownerPos - targetPos;
    // An owner at x 2 and a target at x 5 on the same height give -1, which keeps the default
    // scale and faces right; a target at x -1 gives +1 and the mirrored scale. Two nearly equal
    // places count as 0, which avoids normalizing a vanishing vector and faces left.
    float d = away.Magnitude() > 1e-5f ? away.Normalized().x : 0.0f;
    float x = d < 0.0f ? _defaultScale.x : -_defaultScale.x;
    root->SetLocalScale(Engine::Vector3(x, _defaultScale.y, _defaultScale.z));
}

void UnitModel::UpdateSortingOrder() {
    Engine::SortingGroup* group = _sortingGroup.Get();
    if (group == nullptr)
        return;
    // Hundredths of a unit decide the order: y 1.25 gives -125 and y -0.5 gives 50. The order
    // stands until the next call, so a moving unit needs repeated calls.
    group->sortingOrder = Engine::Mathf::RoundToInt(-100.0f * GetTransform()->Position().y);
}

bool UnitModel::IsAnimationPlaying(std::string_view name) const {
    Engine::Animator* animator = _animator.Get();
    return animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsName(name);
}

Engine::AnimatorStateInfo UnitModel::CurrentStateInfo() const {
    Engine::Animator* animator = _animator.Get();
    return animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0)
                               : Engine::AnimatorStateInfo();
}

void UnitModel::SetAnimation_Boolean(int key, bool value) {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(key, value);
}

void UnitModel::SetAnimation_Trigger(int key) {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(key);
}

}  // namespace Quarn::Units
