/*
 * Tracks every enabled collider through a heap-allocated Proxy, finds the pairs that touch on each
 * physics step, and answers shape and ray queries. The collider, the slot table and the Box2D tree
 * all point at the same Proxy, so Remove must detach it from each before deleting it. A step runs
 * the pre-steps, syncs proxies with their transforms, gathers the placed shapes, updates the pairs
 * and delivers the queued contacts. Queries read the tree as the last sync left it. The world
 * itself is created on first use and torn down by the static reset.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

// Reaches the two fields that the world keeps on a collider. The proxy is held as void* because
// its type is local to this source; ProxyOf casts it back.
struct PhysicsProxyAccess {
    static void*& Proxy(Collider2D* c) { return c->_proxy; }
    static bool& Reported(Collider2D* c) { return c->_reportedDegenerate; }
};

namespace {

// What the world keeps of one enabled collider: the filter's view of it,
// which every sync refreshes, its shape for the ray casts, and its places
// in the query tree and the pair matrix.
struct Proxy {
    Collider2D* collider = nullptr;
    // The collider's instance id, used to sort query results and to settle ties between ray hits.
    uint64_t serial = 0;
    ColliderGeometry geometry;
    bool placed = false;  // a valid shape, in the tree and the sweep
    int32_t treeId = b2_nullNode;
    // Index into bySlot and the pair matrix, held from Add until Remove even while the collider is
    // not placed.
    uint32_t slot = 0;
    b2PolygonShape box;
    b2CircleShape circle;
    b2Transform pose;
    int layer = 0;
    bool trigger = false;
    bool moving = false;  // attached to a body that is not static
    uint64_t bodyId = 0;  // the attached Rigidbody2D, 0 for none
    Ref<Rigidbody2D> attached;
    // Starts at 0 while the world's counter starts at 1, so the first refresh looks up the body.
    uint64_t bodiesVersion = 0;
    // The parent seen at the last lookup. It is only compared, never dereferenced, so it may
    // outlive the transform.
    const Transform* parent = nullptr;

    // The shape is centred on its own origin; pose places it in the world.
    const b2Shape& Shape() const {
        return geometry.kind == ColliderShapeKind::Box ? static_cast<const b2Shape&>(box) : circle;
    }
};

// Copies the identity of the collider at the moment of the report, so the side does not depend on
// the proxy, which Remove deletes soon after reporting.
ContactSide SideOf(const Proxy* p) {
    return {Ref<Collider2D>(p->collider), p->serial, p->collider->Incarnation()};
}

// The owner serves only as a key for spotting repeated registrations.
struct PreStep {
    const void* owner;
    std::function<void()> step;
};

struct WorldState {
    bool installed = false;
    uint64_t hook = 0;
    ContactQueue queue;
    ContactPairs pairs;
    // Box2D's tree answers the queries and ray casts; the exact tests decide.
    b2DynamicTree tree;
    std::vector<Collider2D*> colliders;
    // Indexed by slot; entries of released slots are null.
    std::vector<Proxy*> bySlot;
    std::vector<PreStep> preSteps;
    uint64_t bodiesVersion = 1;
    // Reused by successive queries to save allocations. A query's test must therefore not start
    // another query.
    std::vector<Proxy*> scratch;
    std::vector<ContactPairs::Shape> shapes;
    std::vector<ContactPairs::Change> changes;
};

// A plain pointer, so that the reset can delete the world and Remove can see that none exists
// without creating one.
WorldState*& Slot() {
    static WorldState* state = nullptr;
    return state;
}

void ResetWorld() {
    WorldState*& slot = Slot();
    if (slot == nullptr)
        return;
    // Colliders can outlive the world. Clearing their pointers makes a later Remove do nothing and
    // lets a later Add build a new proxy.
    for (Collider2D* c : slot->colliders) {
        delete static_cast<Proxy*>(PhysicsProxyAccess::Proxy(c));
        PhysicsProxyAccess::Proxy(c) = nullptr;
    }
    if (slot->installed && Runtime::IsInitialized())
        Runtime::RemovePhaseHook(slot->hook);
    delete slot;
    slot = nullptr;
}

WorldState& State() {
    WorldState*& slot = Slot();
    if (slot == nullptr) {
        slot = new WorldState();
        StaticReset::Register("Engine.PhysicsWorld", ResetWorld);
    }
    // The world may be created before the runtime is up. The hook is then installed by the first
    // State() call after initialization, and the flag keeps it from being added twice.
    if (!slot->installed && Runtime::IsInitialized()) {
        slot->installed = true;
        slot->hook = Runtime::AddPhaseHook(FramePhase::Physics, [] { PhysicsWorld::Step(); });
    }
    return *slot;
}

Proxy* ProxyOf(Collider2D* c) {
    return static_cast<Proxy*>(PhysicsProxyAccess::Proxy(c));
}

// Hands the changes to the queue, in the order they were found.
void Report(WorldState& s) {
    // Both slots must still have their proxies here, which is why Remove unplaces a collider
    // before it releases the slot.
    for (const ContactPairs::Change& c : s.changes) {
        ContactSide a = SideOf(s.bySlot[c.a]);
        ContactSide b = SideOf(s.bySlot[c.b]);
        if (c.began)
            s.queue.Begin(a, b);
        else
            s.queue.End(a, b);
    }
    s.changes.clear();
}

// The filter's view of the collider.
void RefreshFilter(Proxy& p, uint64_t bodiesVersion) {
    const GameObject* go = p.collider->GetGameObject();
    const Transform* parent = go->GetTransform()->Parent();
    // Finding the attached body is repeated only when some body was enabled or disabled, the
    // parent changed, or the cached body was destroyed. Everything below is read afresh on each
    // sync, so a changed bodyType, layer or trigger flag needs no notification.
    if (p.bodiesVersion != bodiesVersion || p.parent != parent || p.attached.IsDestroyed()) {
        p.bodiesVersion = bodiesVersion;
        p.parent = parent;
        p.attached = p.collider->AttachedRigidbody();
    }
    const Rigidbody2D* body = p.attached.Get();
    p.moving = body != nullptr && body->bodyType != RigidbodyType2D::Static;
    p.bodyId = body != nullptr ? body->InstanceId() : 0;
    p.layer = go->Layer();
    p.trigger = p.collider->isTrigger;
}

// Warns once while the flag is set; otherwise a collider with an invalid shape would log on every
// sync. The flag sits on the collider because the proxy goes away on Remove.
void ReportDegenerate(Collider2D* c, const ColliderGeometry& g) {
    bool& reported = PhysicsProxyAccess::Reported(c);
    if (reported)
        return;
    reported = true;
    Log::Warning(std::string(c->TypeName()) + " on '" + c->GetTransform()->HierarchyPath() +
                 "' overlaps nothing: " + g.problem);
}

// Takes half extents: center (2, 3) and half (1, 0.5) give the box from (1, 2.5) to (3, 3.5).
b2AABB Around(Vector2 center, Vector2 half) {
    b2AABB box;
    box.lowerBound.Set(center.x - half.x, center.y - half.y);
    box.upperBound.Set(center.x + half.x, center.y + half.y);
    return box;
}

// Updates only the Box2D shape that matches the kind. Center and angle (in radians) go into the
// pose, not into the shape.
void Shape(Proxy& p, const ColliderGeometry& g) {
    if (g.kind == ColliderShapeKind::Box) {
        p.box.SetAsBox(g.halfExtents.x, g.halfExtents.y);
        p.box.m_radius = 0.0f;  // exact boxes: no rounding skin
    } else {
        p.circle.m_radius = g.radius;
    }
    p.pose.Set(b2Vec2(g.center.x, g.center.y), g.angle);
}

// Takes a collider out of the sweep and the tree; its contacts end now.
void Unplace(WorldState& s, Proxy& p) {
    // SyncOne calls this on every sync of an invalid collider, so a repeat must not destroy a tree
    // node that is already gone.
    if (!p.placed)
        return;
    p.placed = false;
    s.tree.DestroyProxy(p.treeId);
    p.treeId = b2_nullNode;
    s.pairs.EndAll(p.slot, s.changes);
    Report(s);
}

// Brings one proxy up to date. An invalid shape leaves the tree, a newly valid one enters it, a
// changed one moves within it, and an unchanged one leaves the tree alone. New contacts are not
// looked for here; that happens in Step.
void SyncOne(WorldState& s, Proxy& p) {
    RefreshFilter(p, s.bodiesVersion);
    ColliderGeometry g = p.collider->WorldGeometry();
    if (!g.Valid()) {
        ReportDegenerate(p.collider, g);
        Unplace(s, p);
    } else if (!p.placed) {
        Shape(p, g);
        p.treeId = s.tree.CreateProxy(Around(g.center, g.HalfBounds()), &p);
        p.placed = true;
    } else if (!g.SameShape(p.geometry) || !g.SamePose(p.geometry)) {
        Shape(p, g);
        // Box2D uses the displacement to stretch the stored bounds in the direction of travel. It
        // needs the old center, so p.geometry is overwritten only at the end: from (1, 0) to (3,
        // 0) this is (2, 0).
        Vector2 moved = g.center - p.geometry.center;
        s.tree.MoveProxy(p.treeId, Around(g.center, g.HalfBounds()), b2Vec2(moved.x, moved.y));
    }
    p.geometry = g;
}

// The sweep's view of the placed colliders.
void GatherShapes(WorldState& s) {
    const Physics2DSettings& settings = Physics2DSettings::Current();
    s.shapes.clear();
    for (Collider2D* c : s.colliders) {
        const Proxy* p = ProxyOf(c);
        if (!p->placed)
            continue;
        ContactPairs::Shape shape;
        // Points into the proxy, so no proxy may be deleted before pairs.Update has used the list.
        // Step runs the two back to back.
        shape.geometry = &p->geometry;
        shape.slot = p->slot;
        // Guards both the shift and the row lookup. Layer 4, for example, gets the bit 0x10 and
        // row 4 as its mask; a layer out of range keeps the default bit and mask of
        // ContactPairs::Shape.
        if (p->layer >= 0 && p->layer < Physics2DSettings::LAYER_COUNT) {
            shape.layerBit = 1u << p->layer;
            shape.layerMask = settings.collisionMatrix[static_cast<size_t>(p->layer)];
        }
        shape.bodyId = p->bodyId;
        shape.trigger = p->trigger;
        shape.moving = p->moving;
        s.shapes.push_back(shape);
    }
}

// Collects the colliders in the mask whose shape passes `test`, in creation order.
template <class Test>
void Collect(const b2AABB& box, int layerMask, Test&& test, std::vector<Collider2D*>& out) {
    struct Callback {
        const b2DynamicTree* tree;
        std::vector<Proxy*>* found;
        LayerMask mask;
        Test* test;
        bool QueryCallback(int32_t id) {
            Proxy* p = static_cast<Proxy*>(tree->GetUserData(id));
            // The layer is read from the object, not from the proxy, so a change since the last
            // sync already counts. The cheap mask test comes before the exact shape test.
            if (mask.Contains(p->collider->GetGameObject()->Layer()) && (*test)(*p))
                found->push_back(p);
            // Returning true tells Box2D to go on; false would end the query at this collider.
            return true;
        }
    };
    WorldState& s = State();
    s.scratch.clear();
    Callback callback{&s.tree, &s.scratch, LayerMask(layerMask), &test};
    s.tree.Query(&callback, box);
    // The tree visits nodes in an order that depends on its layout, so sorting by serial is what
    // makes the result repeatable.
    std::sort(s.scratch.begin(), s.scratch.end(),
              [](const Proxy* a, const Proxy* b) { return a->serial < b->serial; });
    out.clear();
    for (Proxy* p : s.scratch)
        out.push_back(p->collider);
}

// Rejects NaN, infinities and magnitudes of ten million or more.
bool Usable(float v) {
    return std::isfinite(v) && std::fabs(v) < 1.0e7f;
}
}  // namespace

void PhysicsWorld::Add(Collider2D* collider) {
    // Adding a collider twice keeps the first proxy.
    if (ProxyOf(collider) != nullptr)
        return;
    WorldState& s = State();
    auto* p = new Proxy();
    p->collider = collider;
    p->serial = collider->InstanceId();
    p->slot = s.pairs.Acquire();
    // Acquire may return a slot beyond the current table, which then grows with null entries.
    if (s.bySlot.size() <= p->slot)
        s.bySlot.resize(p->slot + 1, nullptr);
    s.bySlot[p->slot] = p;
    PhysicsProxyAccess::Proxy(collider) = p;
    s.colliders.push_back(collider);
    // Places the collider right away, so queries find it before the next step. Its contacts begin
    // only when Step updates the pairs.
    SyncOne(s, *p);
}

void PhysicsWorld::Remove(Collider2D* collider) {
    Proxy* p = ProxyOf(collider);
    // Testing Slot() directly avoids creating a new world just to remove something from it.
    if (p == nullptr || Slot() == nullptr)
        return;
    WorldState& s = State();
    Unplace(s, *p);  // reports the ended contacts to the queue
    s.pairs.Release(p->slot);
    s.bySlot[p->slot] = nullptr;
    PhysicsProxyAccess::Proxy(collider) = nullptr;
    s.colliders.erase(std::remove(s.colliders.begin(), s.colliders.end(), collider),
                      s.colliders.end());
    // Deleted last, once the tree, the slot table and the collider no longer point to it.
    delete p;
}

void PhysicsWorld::BodiesChanged() {
    // Costs nothing per collider here: each proxy sees the new number at its next sync and looks
    // up its body again.
    ++State().bodiesVersion;
}

void PhysicsWorld::AddPreStep(const void* owner, std::function<void()> step) {
    auto& steps = State().preSteps;
    // A second registration by the same owner is dropped and the first function stays.
    bool known = std::any_of(steps.begin(), steps.end(),
                             [owner](const PreStep& p) { return p.owner == owner; });
    if (!known)
        steps.push_back({owner, std::move(step)});
}

void PhysicsWorld::Step() {
    WorldState& s = State();
    // Iterates over a copy, because a step may call AddPreStep and make the original vector
    // reallocate. Work added that way first runs in the next step.
    auto steps = s.preSteps;
    for (auto& p : steps) {
        // Caught per step, so one failure stops neither the remaining steps nor the sync and
        // contacts that follow.
        try {
            p.step();
        } catch (const std::exception& e) {
            Log::Error(std::string("Physics pre-step failed: ") + e.what());
        }
    }
    SyncTransforms();
    GatherShapes(s);
    s.pairs.Update(s.shapes, s.changes);
    Report(s);
    // Delivery comes last, when the sweep no longer needs the gathered pointers, so a callback may
    // enable or disable colliders.
    s.queue.Deliver();
}

// Queries do not sync by themselves. Code that moves a transform and needs a query to see it in
// the same frame has to call this in between.
void PhysicsWorld::SyncTransforms() {
    WorldState& s = State();
    // By index: a collider that turns degenerate stays in the list.
    for (size_t i = 0; i < s.colliders.size(); ++i)
        SyncOne(s, *ProxyOf(s.colliders[i]));
}

// This is the live list, so enabling or disabling a collider while iterating over it invalidates
// the iterators.
const std::vector<Collider2D*>& PhysicsWorld::Colliders() {
    return State().colliders;
}

ContactQueue& PhysicsWorld::Contacts() {
    return State().queue;
}

void PhysicsWorld::QueryCircle(Vector2 center, float radius, int layerMask,
                               std::vector<Collider2D*>& out) {
    Query(CircleGeometry(center, radius), layerMask, out);
}

void PhysicsWorld::QueryBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask,
                            std::vector<Collider2D*>& out) {
    Query(BoxGeometry(center, size, angleDegrees * Mathf::Deg2Rad), layerMask, out);
}

void PhysicsWorld::QueryPoint(Vector2 point, int layerMask, std::vector<Collider2D*>& out) {
    Query(CircleGeometry(point, 0.0f), layerMask, out);
}

void PhysicsWorld::Query(const ColliderGeometry& shape, int layerMask,
                         std::vector<Collider2D*>& out) {
    // Cleared before the validity check, so an invalid shape yields an empty result and not the
    // caller's old contents.
    out.clear();
    if (!shape.Valid())
        return;
    // Box2D's tree finds what may meet the shape; the exact test decides.
    Rect bounds = shape.Bounds();
    Collect(
        Around(bounds.Center(), bounds.Size() * 0.5f), layerMask,
        [&](const Proxy& p) { return p.geometry.Overlaps(shape); }, out);
}

// Casts the segment from origin to end. The fraction runs from 0 at origin to 1 at end: on a ray
// from (0, 0) to (10, 0), a hit at 0.3 has the point (3, 0). An empty collider in the result means
// no hit.
PhysicsWorld::RayHit PhysicsWorld::QueryRay(Vector2 origin, Vector2 end, int layerMask) {
    struct Callback {
        const b2DynamicTree* tree;
        LayerMask mask;
        RayHit best;
        uint64_t bestSerial = 0;
        float RayCastCallback(const b2RayCastInput& input, int32_t id) {
            const Proxy* p = static_cast<const Proxy*>(tree->GetUserData(id));
            if (!mask.Contains(p->collider->GetGameObject()->Layer()))
                return -1.0f;  // ignore and go on
            b2RayCastOutput output;
            if (!p->Shape().RayCast(&output, input, p->pose, 0))
                return -1.0f;
            float fraction = output.fraction;
            // On equal fractions the lower serial wins, so the answer does not depend on the order
            // in which the tree visits colliders.
            bool better = best.collider == nullptr || fraction < best.fraction ||
                          (fraction == best.fraction && p->serial < bestSerial);
            if (better) {
                b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
                best = {
                    p->collider, {point.x, point.y}, {output.normal.x, output.normal.y}, fraction};
                bestSerial = p->serial;
            }
            // The whole ray still: the nearest is chosen in a stable way.
            return input.maxFraction;
        }
    };
    // A zero-length ray has no direction for Box2D to normalize, so it is answered as a miss, as
    // are unusable coordinates.
    if (!Usable(origin.x) || !Usable(origin.y) || !Usable(end.x) || !Usable(end.y) ||
        (end - origin).SqrMagnitude() <= 0.0f)
        return {};
    WorldState& s = State();
    Callback callback{&s.tree, LayerMask(layerMask), {}, 0};
    b2RayCastInput input;
    input.p1.Set(origin.x, origin.y);
    input.p2.Set(end.x, end.y);
    input.maxFraction = 1.0f;
    s.tree.RayCast(&callback, input);
    return callback.best;
}

}  // namespace Engine
