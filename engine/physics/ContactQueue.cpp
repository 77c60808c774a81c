#include "engine/physics/ContactQueue.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {

ContactQueue::Event ContactQueue::Make(bool enter, const ContactSide& a, const ContactSide& b) {
    Event e;
    e.enter = enter;
    bool swap = b.serial < a.serial;
    e.a = swap ? b : a;
    e.b = swap ? a : b;
    e.key = {e.a.serial, e.a.incarnation, e.b.serial, e.b.incarnation};
    return e;
}

void ContactQueue::Begin(const ContactSide& a, const ContactSide& b) {
    Event e = Make(true, a, b);
    _state[e.key] = State::EnterQueued;
    _pending.push_back(std::move(e));
}

void ContactQueue::End(const ContactSide& a, const ContactSide& b) {
    Event e = Make(false, a, b);
    auto it = _state.find(e.key);
    if (it == _state.end())
        return;
    bool open = it->second == State::Open;
    _state.erase(it);
    // An enter still waiting finds no state and is dropped with this exit.
    if (open)
        _pending.push_back(std::move(e));
}

void ContactQueue::Deliver() {
    if (_delivering)
        return;
    _delivering = true;
    size_t next = 0;
    while (next < _pending.size()) {
        size_t end = _pending.size();
        std::stable_sort(_pending.begin() + static_cast<std::ptrdiff_t>(next),
                         _pending.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Event& x, const Event& y) {
                             if (x.enter != y.enter)
                                 return !x.enter;
                             return x.key < y.key;
                         });
        for (; next < end; ++next) {
            Event e = _pending[next];  // callbacks may grow the queue
            DeliverOne(e);
        }
    }
    _pending.clear();
    _delivering = false;
}

void ContactQueue::DeliverOne(const Event& e) {
    if (e.enter) {
        auto it = _state.find(e.key);
        if (it == _state.end() || it->second != State::EnterQueued)
            return;
        it->second = State::Open;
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
    // Delivery never nests, so one scratch list serves.
    _targets.clear();
    for (const auto& c : go->Components())
        _targets.emplace_back(c.get());
    Collider2D* otherCollider = other.collider.Get();
    for (const Ref<Component>& ref : _targets) {
        Component* c = ref.Get();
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
    _state.clear();
    _targets.clear();
}

size_t ContactQueue::OpenCount() const {
    return static_cast<size_t>(std::count_if(
        _state.begin(), _state.end(), [](const auto& s) { return s.second == State::Open; }));
}

}  // namespace Engine
