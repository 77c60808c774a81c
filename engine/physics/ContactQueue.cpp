/*
 * Records trigger contacts as they begin and end, then runs the hooks of both objects' components.
 * Begin and End reduce their two sides to one ordered key; the set of queued keys tells whether an
 * enter is still undelivered, while the pending list holds the events themselves. Deliver drains
 * that list in rounds, and each event goes to one side and then the other.
 */
#include "engine/physics/ContactQueue.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {

size_t ContactQueue::KeyHash::operator()(const Key& k) const {
    // Serials are small and dense: mix them so that neighbours spread.
    uint64_t h = k[0] * 0x9E3779B97F4A7C15ull;
    h ^= (k[2] + (k[1] << 32) + (k[3] << 48)) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    return static_cast<size_t>(h * 0x165667B19E3779F9ull);
}

ContactQueue::Event ContactQueue::Make(bool enter, const ContactSide& a, const ContactSide& b) {
    Event e;
    e.enter = enter;
    // The lower serial goes first, so the sides may come in either order: 7 and 3 in Begin, then 3
    // and 7 in End, give the same key, and the exit finds its enter.
    bool swap = b.serial < a.serial;
    e.a = swap ? b : a;
    e.b = swap ? a : b;
    e.key = {e.a.serial, e.a.incarnation, e.b.serial, e.b.incarnation};
    return e;
}

void ContactQueue::Begin(const ContactSide& a, const ContactSide& b) {
    Event e = Make(true, a, b);
    _queuedEnters.insert(e.key);
    _pending.push_back(std::move(e));
}

void ContactQueue::End(const ContactSide& a, const ContactSide& b) {
    Event e = Make(false, a, b);
    // An enter still waiting is dropped with this exit.
    if (!_queuedEnters.empty() && _queuedEnters.erase(e.key) != 0)
        return;
    // The enter was delivered earlier, so the contact counted as open. In the dropped case above
    // the enter stays in the pending list, and DeliverOne passes over it for want of a key.
    --_open;
    _pending.push_back(std::move(e));
}

void ContactQueue::Deliver() {
    if (_delivering)
        return;
    _delivering = true;
    size_t next = 0;
    while (next < _pending.size()) {
        size_t end = _pending.size();
        // Events before next are already delivered and moved from, so only the new round is
        // sorted.
        std::stable_sort(_pending.begin() + static_cast<std::ptrdiff_t>(next),
                         _pending.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Event& x, const Event& y) {
                             if (x.enter != y.enter)
                                 return !x.enter;
                             return x.key < y.key;
                         });
        for (; next < end; ++next) {
            Event e = std::move(_pending[next]);  // callbacks may grow the queue
            DeliverOne(e);
        }
    }
    _pending.clear();
    _delivering = false;
}

void ContactQueue::DeliverOne(const Event& e) {
    if (e.enter) {
        // Begin, End, Begin of one contact leaves two enters but one key: the first takes it, the
        // second stops here. Key and count are settled before the hooks run, so an End called from
        // a hook queues an exit.
        if (_queuedEnters.erase(e.key) == 0)
            return;
        ++_open;
    }
    DeliverToSide(e.enter, e.a, e.b);
    DeliverToSide(e.enter, e.b, e.a);
}

void ContactQueue::DeliverToSide(bool enter, const ContactSide& self, const ContactSide& other) {
    Collider2D* collider = self.collider.Get();
    if (collider == nullptr || collider->Incarnation() != self.incarnation)
        return;
    GameObject* go = collider->GetGameObject();
    if (go == nullptr || go->IsPendingDestroy())
        return;
    // A snapshot: a callback may add or destroy components of the object.
    // Those whose type declares no trigger hook would do nothing with it.
    // Delivery never nests, so one scratch list serves.
    _targets.clear();
    for (const auto& c : go->Components()) {
        if (c->TakesTriggerHooks())
            _targets.emplace_back(c.get());
    }
    Collider2D* otherCollider = other.collider.Get();
    for (const Ref<Component>& ref : _targets) {
        Component* c = ref.Get();
        // Tested again for each component, as an earlier hook in this loop may have destroyed or
        // disabled it.
        if (c == nullptr || c->IsPendingDestroy() || !c->IsActiveAndEnabled() ||
            go->IsPendingDestroy())
            continue;
        if (enter) {
            World::InvokeHook(c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(otherCollider); });
        } else {
            World::InvokeHook(c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(otherCollider); });
        }
    }
}

void ContactQueue::Clear() {
    _pending.clear();
    _queuedEnters.clear();
    _targets.clear();
    _open = 0;
}

}  // namespace Engine
