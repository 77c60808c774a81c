/*
 * Carries a fighter's data to its attack strategy, which receives the base pointer and casts it to
 * the class it expects. Transforms, colliders, stats and the like are plain pointers that these
 * classes never delete, so they must stay valid for as long as a strategy may use them. The
 * multi-hit class also keeps the state of its running sweep, and the projectile classes reach
 * their projectiles through events that the owner's side has to connect.
 */
#pragma once
// What a strategy needs of its owner. The base holds the owner's own live
// stats (shared, read at the moment of each blow), its effect request and
// its attack effect; each strategy's parameter class adds its own fields.
#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Routine.h"
#include "framework/data/TableEnums.h"
#include "game/units/GizmoRenderer.h"
#include "presentation/vfx/VFXManager.h"

namespace Engine {
// Forward declarations are enough here because these types are held only by pointer; a source file
// that uses their members includes their headers itself.
class Animator;
class BoxCollider2D;
class LineRenderer;
class Transform;
}  // namespace Engine

namespace Quarn::Units {

class GroundProjectile;
class ProjectTileBase;
class UnitStatus;

class AttackParameter {
public:
    AttackParameter(UnitStatus* status, Quarn::FX::VFXEventHandler attackVFXEventHandlerHandler,
                    Vexil::Mendro::EVFX eVfxType)
        : Status(status),
          AttackVFXEventHandlerHandler(std::move(attackVFXEventHandlerHandler)),
          VFXType(eVfxType) {}
    // Being virtual, it allows deletion through the base pointer and makes the class polymorphic,
    // which the strategies' dynamic_cast requires.
    virtual ~AttackParameter() = default;

    // Sets the effect; the damage is not kept.
    void UpdateParameter(int32_t, Vexil::Mendro::EVFX vFXType) { VFXType = vFXType; }

    // BasicMeleeAttack and MultiHitAttack do nothing when this is null.
    UnitStatus* Status;
    Quarn::FX::VFXEventHandler AttackVFXEventHandlerHandler;
    Vexil::Mendro::EVFX VFXType;
};

// Adds no data; BasicMeleeAttack works with the base class alone.
class BasicMeleeAttackParameter : public AttackParameter {
public:
    using AttackParameter::AttackParameter;
};

class SelfCenterAoeParameter : public AttackParameter {
public:
    SelfCenterAoeParameter(UnitStatus* status, Quarn::FX::VFXEventHandler handler,
                           Vexil::Mendro::EVFX eVfxType, Engine::Transform* ownerTransform,
                           float radius)
        : AttackParameter(status, std::move(handler), eVfxType),
          OwnerTransform(ownerTransform),
          AttackRadius(radius) {}

    // Centre of the strike, read when the blow lands. Null means no strike.
    Engine::Transform* OwnerTransform;
    // The edge counts: a root exactly this far away is struck. The value is held here and does not
    // follow the range in Status.
    float AttackRadius;
};

class TargetCenteredAoeParameter : public AttackParameter {
public:
    TargetCenteredAoeParameter(UnitStatus* status, Quarn::FX::VFXEventHandler handler,
                               Vexil::Mendro::EVFX eVfxType, Engine::Transform* ownerTransform,
                               Engine::Transform* attackTransform, float rangeSize)
        : AttackParameter(status, std::move(handler), eVfxType),
          OwnerTransform(ownerTransform),
          AttackTransform(attackTransform),
          AttackRangeSize(rangeSize) {}

    // The circle is centred on this transform.
    Engine::Transform* OwnerTransform;
    // Carried for the template's sake; no strategy reads it.
    Engine::Transform* AttackTransform;
    // Used as the radius of the circle, not its diameter: 3 reaches 3 units to each side.
    float AttackRangeSize;
};

// Also the running state of a MultiHitAttack, at most one sweep at a time. The routine works
// through a raw pointer to this object, so the sweep must have ended before the object is
// destroyed.
class MultiAttackParameter : public AttackParameter {
public:
    MultiAttackParameter(UnitStatus* status, Quarn::FX::VFXEventHandler handler,
                         Vexil::Mendro::EVFX eVfxType, GizmoRenderer* renderer,
                         Engine::BoxCollider2D* collider, float attackDuration,
                         float colliderExpandTime)
        : AttackParameter(status, std::move(handler), eVfxType),
          Renderer(renderer),
          Collider(collider),
          Gizmo(std::make_shared<GizmoData>()),
          AttackDuration(attackDuration),
          ColliderExpandTime(colliderExpandTime) {
        // The renderer shares the same data object, so what a sweep writes there reaches it
        // without another call. Gizmo exists even without a renderer, which lets the sweep write
        // to it unchecked.
        if (renderer != nullptr)
            renderer->Data = Gizmo;
    }

    // Stops the running sweep, if any.
    void CancelAttack() {
        // The two steps cover different moments. The cancelled token ends a strike loop already
        // under way, as when a blow leads back here, and stopping the routine ends the wait
        // between strikes. Cancel has to come before reset, while the source still exists.
        if (CtsAttack) {
            CtsAttack->Cancel();
            CtsAttack.reset();
        }
        if (Sweep) {
            Engine::RoutineRunner::Stop(Sweep);
            // Clearing the handle makes a second call do nothing.
            Sweep = {};
        }
    }

    GizmoRenderer* Renderer;
    // Gives the sweep its size and angle and has the final say on who stands inside. ExecuteAttack
    // starts no sweep without it.
    Engine::BoxCollider2D* Collider;
    std::shared_ptr<GizmoData> Gizmo;
    // Seconds between two strikes of a sweep, read again before each wait, so a change takes
    // effect from the next wait.
    float AttackDuration;
    // Carried for the template's sake; no strategy reads it.
    float ColliderExpandTime;
    // Null until the first sweep and again after CancelAttack. It may still be set after a sweep
    // that ended with its owner, so it does not prove that one is running.
    std::unique_ptr<Engine::CancellationTokenSource> CtsAttack;
    // The routine of the running sweep, on the owner.
    Engine::RoutineHandle Sweep;
};

using OnSpawnProjectTileEventHandler = Engine::Event<ProjectTileBase*()>;
using OnSpawnGroundProjectileEventHandler = Engine::Event<GroundProjectile*()>;

// Holds what a shot needs, plus two events: one obtains a projectile, the other hands it back at
// the end.
class BasicRangedAttackParameter : public AttackParameter {
public:
    BasicRangedAttackParameter(UnitStatus* status, Quarn::FX::VFXEventHandler handler,
                               Vexil::Mendro::EVFX eVfxType, Engine::Transform* parent,
                               Engine::Transform* ownerTf, Engine::Transform* weaponTF,
                               Engine::Animator* animator, float height, float projectileSpeed)
        : AttackParameter(status, std::move(handler), eVfxType),
          Parent(parent),
          OwnerTF(ownerTf),
          WeaponTF(weaponTF),
          Animator(animator),
          Height(height),
          ProjectileSpeed(projectileSpeed) {}

    // The projectile comes from whoever listens to OnGetProjectTile; this class neither creates
    // nor keeps it.
    ProjectTileBase* GetProjectTile() const { return OnGetProjectTile.Invoke(); }
    void EndAttack(ProjectTileBase* projectTileBase) const { OnEndAttack.Invoke(projectTileBase); }

    Engine::Transform* Parent;
    Engine::Transform* OwnerTF;
    Engine::Transform* WeaponTF;
    Engine::Animator* Animator;
    float Height;
    float ProjectileSpeed;
    Engine::Event<void(ProjectTileBase*)> OnEndAttack;
    OnSpawnProjectTileEventHandler OnGetProjectTile;
};

// The thrown counterpart of the ranged class, with GroundProjectile in place of ProjectTileBase
// and no parent, owner transform or animator.
class ThrowAttackParameter : public AttackParameter {
public:
    ThrowAttackParameter(UnitStatus* status, Quarn::FX::VFXEventHandler handler,
                         Vexil::Mendro::EVFX eVfxType, Engine::Transform* weaponTF, float height,
                         float projectileSpeed)
        : AttackParameter(status, std::move(handler), eVfxType),
          WeaponTF(weaponTF),
          Height(height),
          ProjectileSpeed(projectileSpeed) {}

    GroundProjectile* GetProjectTile() const { return OnGetProjectTile.Invoke(); }
    // The end of a throw is announced through OnShowEffect; there is no OnEndAttack here to listen
    // to.
    void EndAttack(GroundProjectile* projectile) const { OnShowEffect.Invoke(projectile); }

    Engine::Transform* WeaponTF;
    float Height;
    float ProjectileSpeed;
    Engine::Event<void(GroundProjectile*)> OnShowEffect;
    OnSpawnGroundProjectileEventHandler OnGetProjectTile;
};

// Data only: it has no events and hands out no projectile.
class RangedChainAttackParameter : public AttackParameter {
public:
    RangedChainAttackParameter(UnitStatus* status, Quarn::FX::VFXEventHandler handler,
                               Vexil::Mendro::EVFX eVfxType, Engine::Transform* startChainTF,
                               Engine::LineRenderer* chain, int32_t chainCount)
        : AttackParameter(status, std::move(handler), eVfxType),
          StartChainTF(startChainTF),
          Chain(chain),
          ChainCount(chainCount) {}

    Engine::Transform* StartChainTF;
    Engine::LineRenderer* Chain;
    int32_t ChainCount;
};

}  // namespace Quarn::Units
