/*
 * Draws and strikes a chain of links, one coroutine per link. ExecuteAttack resets the state and
 * calls ShowLink, which adds a point to the line and starts Link; Link moves that point towards
 * the victim, strikes, looks for the next fighter and calls ShowLink again, or ends in ClearChain.
 * _index is both the number of links so far and the line point being drawn. Since a routine can
 * outlast its owner, Link checks the owner's object through a local Ref before it reads any
 * member, and does so again after each yield and after the strike.
 */
#include "game/units/attack/RangedChainAttack.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/units/IBattleable.h"
#include "game/units/UnitStatus.h"
#include "game/units/attack/AttackParameter.h"
#include "game/units/attack/StrikeQuery.h"
#include "presentation/util/CoroutineUtil.h"

namespace Quarn::Units {

void RangedChainAttack::ExecuteAttack(IBattleable* owner, IHitable* target,
                                      AttackParameter* parameter, int32_t, bool) {
    auto* p = dynamic_cast<RangedChainAttackParameter*>(parameter);
    // Everything is checked before any member changes, so a refused call leaves the previous
    // chain's state as it was.
    if (p == nullptr || p->Chain == nullptr || owner == nullptr || target == nullptr ||
        target->Battleable() == nullptr)
        return;
    _owner = owner;
    _ownerObject = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(owner));
    // The spawn id tells this life of the owner from a later one in the same object; OwnerInLife
    // compares it.
    _ownerLife = owner->SpawnId();
    _parameter = p;
    _index = 0;
    _struck.clear();
    p->Chain->GetGameObject()->SetActive(true);
    p->Chain->SetPositionCount(1);
    Engine::Transform* start = p->StartChainTF != nullptr ? p->StartChainTF : owner->TF_Transform();
    p->Chain->SetPosition(0, start->Position());
    // The first target is recorded at once, so the search after its link cannot pick it again.
    _struck.push_back(target->Battleable());
    ShowLink(target);
}

bool RangedChainAttack::IsLinking() const {
    return _coroutine && Engine::RoutineRunner::IsRunning(_coroutine);
}

bool RangedChainAttack::OwnerInLife() const {
    Engine::Component* object = _ownerObject.Get();
    // The order matters: _owner is a raw pointer and may be read only once the Ref has shown that
    // its object still exists.
    return object != nullptr && object->GetGameObject()->ActiveInHierarchy() &&
           _owner->SpawnId() == _ownerLife;
}

void RangedChainAttack::ShowLink(IHitable* victim) {
    // One link at a time: the line's last point belongs to the running routine.
    if (IsLinking())
        return;
    Engine::Transform* root = victim->Battleable()->TF_Transform();
    if (root == nullptr)
        return;
    ++_index;
    // Point 0 is the start and point n the end of link n, so link 2 needs three points. The new
    // point is laid on the one before it, and the link grows out from there.
    _parameter->Chain->SetPositionCount(_index + 1);
    _parameter->Chain->SetPosition(_index, _parameter->Chain->GetPosition(_index - 1));
    _coroutine = Quarn::Util::CoroutineUtil::Util_StartCoroutine(
        Link(FighterRef<IHitable>(victim), root->Position()));
}

void RangedChainAttack::ClearChain() {
    if (_ownerObject.Get() != nullptr && _parameter != nullptr && _parameter->Chain != nullptr) {
        _parameter->Chain->GetGameObject()->SetActive(false);
        _parameter->Chain->SetPositionCount(0);
    }
    // Dropping the handle makes IsLinking false, so a new chain can start.
    _coroutine = {};
    _index = 0;
    for (auto& particle : _particles) {
        if (Engine::ParticleSystem* p = particle.Get())
            p->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    _particles.clear();
}

// The routine runs on the shared host and outlives nothing it names: the
// owner's object is checked before the strategy (which the owner holds) is
// touched, and a victim is struck only in the life it had when taken.
Engine::Routine RangedChainAttack::Link(FighterRef<IHitable> victim, Engine::Vector3 end) {
    Engine::Ref<Engine::Component> ownerObject = _ownerObject;
    // Uses the local Ref, not _ownerObject: this strategy may have gone with its owner, and then
    // no member may be read.
    auto gone = [ownerObject] { return ownerObject.Get() == nullptr; };
    Engine::Vector3 point = _parameter->Chain->GetPosition(_index - 1);
    float t = 0.0f;
    while (t < LINK_DURATION) {
        if (gone())
            co_return;
        if (!OwnerInLife()) {
            ClearChain();
            co_return;
        }
        float k = Engine::Mathf::Clamp01(t / LINK_DURATION);
        // Each step covers the fraction k of the distance still left, not of the whole link. With
        // frames of 0.03 s, k is 0, 0.3, 0.6 and 0.9, leaving 1, 0.7, 0.28 and 0.028 of the way,
        // so the link stops just short of the victim.
        point = point + (end - point) * k;
        _parameter->Chain->SetPosition(_index, point);
        t += Engine::Time::DeltaTime();
        co_yield nullptr;
    }
    if (gone())
        co_return;
    if (!OwnerInLife()) {
        ClearChain();
        co_return;
    }
    if (IHitable* hitable = victim.Get())
        hitable->Hit(_owner, _parameter->Status->AttackDamage(), false);
    // Hit can run code that removes the owner or ends its life, so both checks are repeated before
    // the members are used again.
    if (gone())
        co_return;
    if (!OwnerInLife()) {
        ClearChain();
        co_return;
    }
    // The target counts as link 1. With ChainCount 3, the links with _index 1 and 2 search on and
    // the one with 3 ends the chain, leaving the full line visible for DISABLE_DELAY.
    if (_index >= _parameter->ChainCount) {
        co_yield DISABLE_DELAY;
        if (gone())
            co_return;
        ClearChain();
        co_return;
    }
    Engine::Vector3 from = _parameter->Chain->GetPosition(_index);
    IHitable* next = nullptr;
    // Takes the first unstruck enemy in the query's order, not the nearest. The circle is centred
    // on the drawn end of the link. _struck is only compared by address, so a fighter that has
    // since gone does no harm there.
    for (const Enemy& enemy :
         EnemiesInCircle(Engine::Vector2(from.x, from.y), CHAIN_RADIUS, _owner)) {
        if (enemy.hitable == nullptr ||
            std::find(_struck.begin(), _struck.end(), enemy.battleable) != _struck.end())
            continue;
        next = enemy.hitable;
        _struck.push_back(enemy.battleable);
        break;
    }
    if (next == nullptr) {
        ClearChain();
        co_return;
    }
    // This routine is still running, and ShowLink refuses while IsLinking is true, so its handle
    // must be dropped first.
    _coroutine = {};
    ShowLink(next);
}

}  // namespace Quarn::Units
