#pragma once
// The two blows of camp heroes that no battle unit delivers yet: a strike on
// every enemy in a circle around the hero, and a projectile thrown on an arc
// to where the target stood. They follow the rules of the units' circle
// strike and parabolic throw, and make way for those once units throw too.
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "game/units/attack/AttackParameter.h"
#include "game/units/attack/IAttackable.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Quarn::Stage {

class HeroProjectile;

class HeroCircleParameter : public Quarn::Units::AttackParameter {
public:
    HeroCircleParameter(Quarn::Units::UnitStatus* status, Quarn::FX::VFXEventHandler vfxHandler,
                        Vexil::Mendro::EVFX vfx, Engine::Transform* ownerTransform, float radius)
        : AttackParameter(status, std::move(vfxHandler), vfx),
          OwnerTransform(ownerTransform),
          AttackRadius(radius) {}

    Engine::Ref<Engine::Transform> OwnerTransform;
    float AttackRadius;
};

// Every enemy whose root lies within the radius of the owner is struck once,
// whatever the target; friends never.
class HeroCircleStrike : public Quarn::Units::IAttackable {
public:
    void ExecuteAttack(Quarn::Units::IBattleable* owner, Quarn::Units::IHitable* target,
                       Quarn::Units::AttackParameter* parameter, int32_t damage,
                       bool isCritical) override;
};

class HeroRangedParameter : public Quarn::Units::AttackParameter {
public:
    HeroRangedParameter(Quarn::Units::UnitStatus* status, Quarn::FX::VFXEventHandler vfxHandler,
                        Vexil::Mendro::EVFX vfx, Engine::Transform* parent,
                        Engine::Transform* ownerTF, Engine::Transform* weaponTF,
                        Engine::Animator* animator, float height, float projectileSpeed)
        : AttackParameter(status, std::move(vfxHandler), vfx),
          Parent(parent),
          OwnerTF(ownerTF),
          WeaponTF(weaponTF),
          Animator(animator),
          Height(height),
          ProjectileSpeed(projectileSpeed) {}

    HeroProjectile* GetProjectTile() const { return OnGetProjectTile.Invoke(); }
    void EndAttack(HeroProjectile* projectile) const { OnEndAttack.Invoke(projectile); }

    Engine::Ref<Engine::Transform> Parent;
    Engine::Ref<Engine::Transform> OwnerTF;
    Engine::Ref<Engine::Transform> WeaponTF;
    Engine::Ref<Engine::Animator> Animator;
    float Height;
    float ProjectileSpeed;
    Engine::Event<void(HeroProjectile*)> OnEndAttack;
    Engine::Event<HeroProjectile*()> OnGetProjectTile;
};

// The projectile flies to where the target stood at launch; on arrival the
// target is struck unless the projectile already struck on contact, and only
// while the target is still the one that was aimed at.
class HeroRangedStrike : public Quarn::Units::IAttackable {
public:
    static inline const int ANIM_PROJECTILE = Engine::Animator::StringToHash("is_on");

    void ExecuteAttack(Quarn::Units::IBattleable* owner, Quarn::Units::IHitable* target,
                       Quarn::Units::AttackParameter* parameter, int32_t damage,
                       bool isCritical) override;
};

}  // namespace Quarn::Stage
