#pragma once
// A unit's look: its sprites with their own copy of the hit material, the
// animator, the facing, the draw order and the weapon trails. Made once per
// pooled unit (Init) and reset at every spawn.
//
// The hit flash is stepped by the model itself, on the unscaled clock: a
// blow restarts it, and restarting it must cost nothing, as a fight lands
// dozens of blows a frame (a cancelled tween task would end in an
// exception every time).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Material;
class SortingGroup;
class SpriteRenderer;
class TrailRenderer;
class Transform;
}  // namespace Engine

namespace Quarn::Units {

class UnitModel : public Quarn::Util::BehaviourBase {
public:
    static constexpr float HIT_START_VALUE = 0.0f;
    static constexpr float HIT_END_VALUE = 1.0f;
    static constexpr float HIT_DURATION = 0.075f;
    static constexpr const char* HitEffectBlend = "_HitEffectBlend";
    static constexpr Engine::Color DEFAULT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color HIDE_COLOR{1.0f, 1.0f, 1.0f, 125.0f / 255.0f};

    static void RegisterFields(Engine::ComponentRegistration<UnitModel>& r);

    // Takes its own copy of the shared hit material (none before the unit
    // profiles are loaded) and remembers the model root's scale.
    void Init();
    // Flash stopped, animator back to its defaults, plain colours.
    void ResetModel();
    // 0.075 s up to the full hit colour and as long back down; a new hit
    // starts the flash over.
    void HitModelEffect();
    bool IsFlashing() const { return _flashing; }
    void SetHitEffectBlend(float value);
    // The sneak look: half transparent.
    void HideModel();
    void SetModelVisibility(bool isVisible);
    void SetShadowVisibility(bool) {}
    void ActiveTrailRenderer();
    void InActiveTrailRenderer();
    // Mirrors the model root on x to face the target; a target exactly above
    // or below faces left. The root keeps its default y and z.
    void FlipScaleTowardsTarget(Engine::Vector3 ownerPos, Engine::Vector3 targetPos);
    // Lower on the field draws in front: order R(-100 y).
    void UpdateSortingOrder();

    void LateUpdate() override;

    bool IsAnimationPlaying(std::string_view name) const;
    Engine::AnimatorStateInfo CurrentStateInfo() const;
    void SetAnimation_Boolean(int key, bool value);
    void SetAnimation_Trigger(int key);

    Engine::Animator* GetAnimator() const { return _animator.Get(); }
    Engine::Transform* TF_Weapon() const { return _weaponSprite.Get(); }
    Engine::Transform* TF_Model() const { return _tf_model.Get(); }
    Engine::Transform* TF_HealthBar() const { return _tf_HealthBar.Get(); }
    Engine::SortingGroup* SortingGroup() const { return _sortingGroup.Get(); }
    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& ModelSprites() const {
        return _modelSprites;
    }
    const std::shared_ptr<Engine::Material>& Material() const { return _material; }
    Engine::Vector3 DefaultScale() const { return _defaultScale; }

private:
    void StopFlash();

    Engine::Ref<Engine::Animator> _animator;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _modelSprites;
    Engine::Ref<Engine::Transform> _weaponSprite;
    Engine::Ref<Engine::Transform> _tf_model;
    Engine::Ref<Engine::Transform> _tf_HealthBar;
    Engine::Ref<Engine::SortingGroup> _sortingGroup;
    std::vector<Engine::Ref<Engine::TrailRenderer>> _trailRenderers;

    Engine::MaterialPropertyBlock _propertyBlock;
    std::shared_ptr<Engine::Material> _material;
    bool _flashing = false;
    float _flashTime = 0.0f;
    Engine::Vector3 _defaultScale = Engine::Vector3::One();
};

}  // namespace Quarn::Units
