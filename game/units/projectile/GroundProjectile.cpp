/*
 * Runs a timed damage area out of coroutines and a list of the units in it. Init stores the
 * thrower, team and size with the area off; ActiveGround switches it on and starts the timer that
 * ends in HideGround. A trigger enter lists a unit and starts its damage loop, at once or when its
 * position comes inside; a trigger exit removes it, at once or when its position is outside. The
 * list is the shared state: the unit routines look their unit up after each wait and end when its
 * entry is gone.
 */
#include "game/units/projectile/GroundProjectile.h"

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/units/IBattleable.h"
#include "game/units/TableEnumFields.h"
#include "presentation/pool/CacheCollider2D.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(GroundProjectile, "GroundProjectile",
                            GroundProjectile::RegisterFields(r));

void GroundProjectile::RegisterFields(Engine::ComponentRegistration<GroundProjectile>& r) {
    r.Field("_groundObject", &GroundProjectile::_groundObject);
    r.Field("_groundCollider", &GroundProjectile::_groundCollider);
    r.Field("_isStopVFX", &GroundProjectile::_isStopVFX);
}

namespace {

// A unit with no battleable counts as dead.
bool Dead(IHitable* hitable) {
    IBattleable* battleable = hitable->Battleable();
    return battleable == nullptr || battleable->State() == Quarn::FSM::EState::Die;
}

Engine::Vector2 Flat(Engine::Vector3 v) {
    return Engine::Vector2(v.x, v.y);
}

}  // namespace

void GroundProjectile::Init(IBattleable* owner, Vexil::Mendro::ECampTeam team,
                            Engine::Vector2 size) {
    TF_Projectile = GetTransform();
    _owner = owner;
    // The raw owner pointer can outlive its object, so this reference tells Owner() whether the
    // thrower still exists. An owner that is not a component gives null here, and Owner() then
    // returns null.
    _ownerObject = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(owner));
    _team = team;
    if (Engine::BoxCollider2D* area = _groundCollider.Get()) {
        area->size = size;
        // Off until ActiveGround, so the area hurts nobody during the flight.
        area->SetEnabled(false);
    }
    _hitUnits.clear();
}

IBattleable* GroundProjectile::Owner() const {
    return _ownerObject.Get() != nullptr ? _owner : nullptr;
}

bool GroundProjectile::IsAreaActive() const {
    Engine::BoxCollider2D* area = _groundCollider.Get();
    return area != nullptr && area->IsActiveAndEnabled();
}

// Includes listed units whose damage loop still waits for them to come inside.
size_t GroundProjectile::HitUnitCount() const {
    return static_cast<size_t>(std::count_if(_hitUnits.begin(), _hitUnits.end(),
                                             [](const HitUnit& h) { return h.unit.Get(); }));
}

void GroundProjectile::ActiveGround(Engine::ParticleSystem* particle, float activeTime,
                                    int32_t hitDamage, float hitDelay,
                                    std::function<void(GroundProjectile*)> onDespawn) {
    _particle = Engine::Ref<Engine::ParticleSystem>(particle);
    // Clears any rotation left from the throw, so the box does not lie tilted.
    GetTransform()->SetRotation(Engine::Quaternion::Identity());
    _hitDamage = hitDamage;
    _hitDelay = hitDelay;
    if (Engine::BoxCollider2D* area = _groundCollider.Get())
        area->SetEnabled(true);
    if (Engine::GameObject* shown = _groundObject.Get())
        shown->SetActive(false);
    StartCoroutine(EndAfter(activeTime, std::move(onDespawn)));
}

Engine::Routine GroundProjectile::EndAfter(float activeTime,
                                           std::function<void(GroundProjectile*)> onDespawn) {
    co_yield Engine::WaitForSeconds{activeTime};
    // Both run inside this step: taking the area back stops this routine
    // only at its next wait.
    if (onDespawn)
        onDespawn(this);
    HideGround();
}

void GroundProjectile::HideGround() {
    if (Engine::BoxCollider2D* area = _groundCollider.Get())
        area->SetEnabled(false);
    if (Engine::GameObject* shown = _groundObject.Get())
        shown->SetActive(true);
    // With the list empty, a unit routine that still gets to run finds no entry and ends without a
    // hit.
    _hitUnits.clear();
    StopAllCoroutines();
    Engine::ParticleSystem* particle = _particle.Get();
    // Dropped even when the effect is left playing, so a second call cannot stop it.
    _particle.Reset();
    if (_isStopVFX && particle != nullptr)
        particle->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

GroundProjectile::HitUnit* GroundProjectile::Find(IHitable* hitable) {
    for (HitUnit& h : _hitUnits) {
        if (h.unit.Get() == hitable)
            return &h;
    }
    return nullptr;
}

bool GroundProjectile::Contains(IHitable* hitable) const {
    return std::any_of(_hitUnits.begin(), _hitUnits.end(),
                       [hitable](const HitUnit& h) { return h.unit.Get() == hitable; });
}

void GroundProjectile::Remove(IHitable* hitable) {
    // Entries of gone units resolve to null, so every call purges them too; passing nullptr does
    // only that.
    std::erase_if(_hitUnits, [hitable](const HitUnit& h) {
        IHitable* unit = h.unit.Get();
        return unit == nullptr || unit == hitable;
    });
}

bool GroundProjectile::Inside(Engine::Vector3 position) const {
    Engine::BoxCollider2D* area = _groundCollider.Get();
    return area != nullptr && area->OverlapPoint(Flat(position));
}

// A unit enters once however many colliders it carries: the first of them
// starts its one damage loop.
void GroundProjectile::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (!IsAreaActive() || other == nullptr)
        return;
    IHitable* hitable = Quarn::Util::CacheCollider2D<IHitable>::GetCollider2D(other);
    if (hitable == nullptr || hitable->Battleable() == nullptr ||
        hitable->Battleable()->Team() == _team || Dead(hitable))
        return;
    if (Contains(hitable))
        return;
    Remove(nullptr);
    _hitUnits.push_back({FighterRef<IHitable>(hitable), false});
    // A collider's edge can touch the area before its position is inside, and damage waits for the
    // position.
    if (Inside(other->GetTransform()->Position()))
        StartLoop(hitable);
    else
        StartCoroutine(WaitInside(hitable));
}

void GroundProjectile::OnTriggerExit2D(Engine::Collider2D* other) {
    if (other == nullptr)
        return;
    IHitable* hitable = Quarn::Util::CacheCollider2D<IHitable>::GetCollider2D(other);
    if (hitable == nullptr || !Contains(hitable))
        return;
    // If the position is still inside, the unit stays listed and its loop goes on until
    // WaitOutside sees it leave.
    if (IsAreaActive() && Inside(other->GetTransform()->Position()))
        StartCoroutine(WaitOutside(hitable));
    else
        Remove(hitable);
}

void GroundProjectile::StartLoop(IHitable* hitable) {
    HitUnit* entry = Find(hitable);
    if (entry == nullptr || entry->looping)
        return;
    // Marked before the coroutine starts, and `entry` is not used afterwards: a change to the list
    // could leave the pointer dangling.
    entry->looping = true;
    StartCoroutine(DamageLoop(hitable));
}

Engine::Routine GroundProjectile::WaitInside(IHitable* hitable) {
    while (true) {
        if (Find(hitable) == nullptr)
            co_return;
        // Follows the unit's own transform, not that of the collider which touched the area. The
        // entry test above comes first, so a unit that is gone is not asked for its battleable.
        Engine::Transform* root = hitable->Battleable()->TF_Transform();
        if (root != nullptr && Inside(root->Position())) {
            StartLoop(hitable);
            co_return;
        }
        co_yield nullptr;
    }
}

Engine::Routine GroundProjectile::WaitOutside(IHitable* hitable) {
    while (true) {
        if (Find(hitable) == nullptr)
            co_return;
        Engine::Transform* root = hitable->Battleable()->TF_Transform();
        if (root == nullptr || !Inside(root->Position())) {
            Remove(hitable);
            co_return;
        }
        co_yield nullptr;
    }
}

// Find answers only for the life the unit had when it came in, so a unit
// that died and came back, or lies in its pool, takes no tick.
Engine::Routine GroundProjectile::DamageLoop(IHitable* hitable) {
    while (true) {
        if (Find(hitable) == nullptr || Dead(hitable))
            co_return;
        hitable->Hit(Owner(), _hitDamage, false);
        // The hit comes before the wait: with a delay of 0.5, a unit is hit on coming inside, then
        // about 0.5 and 1.0 seconds later, for as long as it stays listed and alive.
        co_yield Engine::WaitForSeconds{_hitDelay};
    }
}

}  // namespace Quarn::Units
