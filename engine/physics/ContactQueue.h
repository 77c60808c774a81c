#pragma once
// Trigger contacts between the physics step and the game. The physics
// library reports contacts beginning and ending while it works (and when a
// collider leaves the world); the queue only records them. Delivery comes
// after, in rounds: each round is sorted (exits before enters, then by the
// two colliders' creation order) and delivered to every active, enabled
// component of both objects; exits that callbacks cause form the next round.
//
// Every enter delivered is matched by exactly one exit later. A contact that
// ends before its enter was delivered is dropped whole. The world reports
// the end of a contact only after its beginning, once; the queue keeps only
// the enters not yet delivered, so a crowd's open contacts cost nothing. A side is skipped
// when its collider is gone or has been enabled again since the contact
// began (a pooled object despawned and respawned), and so is a component
// that is destroyed, about to be, or inactive.
#include <array>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class Collider2D;
class Component;

struct ContactSide {
    Ref<Collider2D> collider;
    uint64_t serial = 0;  // the collider's creation order
    uint32_t incarnation = 0;
};

class ContactQueue {
public:
    void Begin(const ContactSide& a, const ContactSide& b);
    void End(const ContactSide& a, const ContactSide& b);
    // Delivers what is queued and what the callbacks queue meanwhile. A call
    // from inside a callback does nothing; the running delivery covers it.
    void Deliver();
    void Clear();

    // Contacts whose enter has been delivered and whose exit has not.
    size_t OpenCount() const { return _open; }
    size_t PendingCount() const { return _pending.size(); }

private:
    using Key = std::array<uint64_t, 4>;
    // Only looked up, never walked in order, so a hash map keeps delivery
    // independent of where anything sits in memory.
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Event {
        bool enter = false;
        ContactSide a;  // the lower serial
        ContactSide b;
        Key key{};
    };

    static Event Make(bool enter, const ContactSide& a, const ContactSide& b);
    void DeliverOne(const Event& e);
    void DeliverToSide(bool enter, const ContactSide& self, const ContactSide& other);

    std::vector<Event> _pending;
    std::unordered_set<Key, KeyHash> _queuedEnters;
    size_t _open = 0;
    std::vector<Ref<Component>> _targets;
    bool _delivering = false;
};

}  // namespace Engine
